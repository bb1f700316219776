#include "platform/physics/contact_tracker.h"

#include <algorithm>
#include <tuple>

namespace platform::physics_detail {

ContactTracker::Entry& ContactTracker::Touch(uint32_t first, uint32_t second, const ContactSample& sample) {
    const bool swap = second < first;
    const uint32_t a = swap ? second : first;
    const uint32_t b = swap ? first : second;
    Entry& entry = _pairs[Key(a, b)];
    entry.a = a;
    entry.b = b;
    entry.sample = sample;
    if (swap) entry.sample.normal = -sample.normal;
    return entry;
}

void ContactTracker::ReportTouching(uint32_t first, uint32_t second, bool isTrigger,
                                    const ContactSample& sample, bool reportStay) {
    Entry& entry = Touch(first, second, sample);
    entry.isTrigger = isTrigger;
    entry.touchingNow = true;
    entry.reportStay = entry.reportStay || reportStay;
}

void ContactTracker::ReportSwept(uint32_t first, uint32_t second, const ContactSample& sample) {
    const bool swap = second < first;
    auto found = _pairs.find(Key(swap ? second : first, swap ? first : second));
    if (found != _pairs.end() && found->second.touchingNow) return;  // keep the end-of-step sample
    Entry& entry = Touch(first, second, sample);
    entry.isTrigger = true;
    entry.swept = true;
}

void ContactTracker::FinishStep(std::vector<TrackedEvent>& out) {
    const size_t firstNew = out.size();
    auto emit = [&](const Entry& e, ContactPhase phase) {
        out.push_back(TrackedEvent{phase, e.a, e.b, e.isTrigger, false, e.sample});
    };
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        Entry& e = it->second;
        if (e.touchingNow) {
            if (!e.wasTouching) {
                emit(e, ContactPhase::Enter);
            } else if (e.reportStay) {
                emit(e, ContactPhase::Stay);
            }
        } else if (e.wasTouching) {
            emit(e, ContactPhase::Exit);
        } else if (e.swept) {
            emit(e, ContactPhase::Enter);
            emit(e, ContactPhase::Exit);
        }
        e.wasTouching = e.touchingNow;
        e.touchingNow = false;
        e.swept = false;
        e.reportStay = false;
        it = e.wasTouching ? std::next(it) : _pairs.erase(it);
    }
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(firstNew), out.end(),
                     [](const TrackedEvent& l, const TrackedEvent& r) {
                         return std::tie(l.colliderA, l.colliderB, l.phase) <
                                std::tie(r.colliderA, r.colliderB, r.phase);
                     });
}

void ContactTracker::EndContactsOf(const std::function<bool(uint32_t)>& isGone,
                                   std::vector<TrackedEvent>& out) {
    const size_t firstNew = out.size();
    for (auto it = _pairs.begin(); it != _pairs.end();) {
        const Entry& e = it->second;
        if (!isGone(e.a) && !isGone(e.b)) {
            ++it;
            continue;
        }
        if (e.wasTouching)
            out.push_back(TrackedEvent{ContactPhase::Exit, e.a, e.b, e.isTrigger, true, e.sample});
        it = _pairs.erase(it);
    }
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(firstNew), out.end(),
              [](const TrackedEvent& l, const TrackedEvent& r) {
                  return std::tie(l.colliderA, l.colliderB) < std::tie(r.colliderA, r.colliderB);
              });
}

bool ContactTracker::IsTouching(uint32_t first, uint32_t second) const {
    const bool swap = second < first;
    auto found = _pairs.find(Key(swap ? second : first, swap ? first : second));
    return found != _pairs.end() && found->second.wasTouching;
}

size_t ContactTracker::touchingCount() const {
    size_t count = 0;
    for (const auto& [key, entry] : _pairs) count += entry.wasTouching ? 1 : 0;
    return count;
}

}  // namespace platform::physics_detail
