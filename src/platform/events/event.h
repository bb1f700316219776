#pragma once
// Event<Args...>: a multicast delegate.
//   - Subscribe returns a Subscription id; Unsubscribe(id) removes exactly that handler.
//   - Handlers run in subscription order. A handler added during a raise is not called by
//     that raise; a handler removed during a raise is not called afterwards.
//   - ScopedSubscription unsubscribes when it goes out of scope and is safe when the
//     event dies first.
// Owners raise through their own `FireOnSomething` methods; by convention only the
// owner calls Raise.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

using SubscriptionId = uint64_t;

namespace detail {
struct EventBase {
    virtual ~EventBase() = default;
    virtual void UnsubscribeId(SubscriptionId id) = 0;
};
}  // namespace detail

class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(std::weak_ptr<detail::EventBase*> owner, SubscriptionId id)
        : _owner(std::move(owner)), _id(id) {}
    ScopedSubscription(ScopedSubscription&& other) noexcept { *this = std::move(other); }
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _owner = std::move(other._owner);
            _id = other._id;
            other._id = 0;
        }
        return *this;
    }
    ScopedSubscription(const ScopedSubscription&) = delete;
    ScopedSubscription& operator=(const ScopedSubscription&) = delete;
    ~ScopedSubscription() { Reset(); }

    void Reset() {
        if (auto owner = _owner.lock(); owner && _id != 0) (*owner)->UnsubscribeId(_id);
        _owner.reset();
        _id = 0;
    }
    bool active() const { return _id != 0 && !_owner.expired(); }

private:
    std::weak_ptr<detail::EventBase*> _owner;
    SubscriptionId _id = 0;
};

template <class... Args>
class Event final : public detail::EventBase {
public:
    using Handler = std::function<void(Args...)>;

    // Nothing is allocated until the first subscription: objects carry many events that are
    // never subscribed to.
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    SubscriptionId Subscribe(Handler handler) {
        SubscriptionId id = ++_nextId;
        if (!_slots) _slots = std::make_unique<std::vector<std::unique_ptr<Slot>>>();
        _slots->push_back(std::make_unique<Slot>(Slot{id, std::move(handler), true}));
        return id;
    }
    // Subscribes and returns a guard that unsubscribes on destruction.
    [[nodiscard]] ScopedSubscription SubscribeScoped(Handler handler) {
        if (!_self) _self = std::make_shared<detail::EventBase*>(this);
        return ScopedSubscription(_self, Subscribe(std::move(handler)));
    }
    void Unsubscribe(SubscriptionId id) { UnsubscribeId(id); }
    void UnsubscribeId(SubscriptionId id) override {
        if (!_slots) return;
        // Slots stay in id order (ids grow; dropping dead slots keeps the order).
        std::vector<std::unique_ptr<Slot>>& slots = *_slots;
        const auto at = std::lower_bound(slots.begin(), slots.end(), id,
                                         [](const std::unique_ptr<Slot>& s, SubscriptionId wanted) { return s->id < wanted; });
        if (at == slots.end() || (*at)->id != id || !(*at)->live) return;
        (*at)->live = false;
        ++_deadCount;
        if (_raiseDepth > 0) return;  // the raise drops it when it ends
        // The handler (and what it holds) goes now; its slot goes with the others once the dead
        // are half the list, so that many handlers leaving one after another (each pickup of a
        // big level) cost linear time, not quadratic. It dies last: its captures may unsubscribe.
        Handler dropped;
        std::swap(dropped, (*at)->handler);
        if (_deadCount * 2 > slots.size()) Compact();
    }
    void Clear() {
        if (!_slots) return;
        for (auto& slot : *_slots) slot->live = false;
        _deadCount = _slots->size();
        if (_raiseDepth == 0) Compact();
    }
    size_t HandlerCount() const {
        size_t n = 0;
        if (!_slots) return n;
        for (const auto& slot : *_slots) n += slot->live ? 1 : 0;
        return n;
    }

    void Raise(Args... args) {
        if (!_slots) return;
        ++_raiseDepth;
        struct DepthGuard {
            Event* e;
            ~DepthGuard() {
                if (--e->_raiseDepth == 0) e->Compact();
            }
        } guard{this};
        std::vector<std::unique_ptr<Slot>>& slots = *_slots;  // kept until the event dies
        const size_t count = slots.size();
        for (size_t i = 0; i < count; ++i) {
            Slot& slot = *slots[i];  // stays in place when the list grows during the call
            if (!slot.live) continue;
            slot.handler(args...);
        }
    }

private:
    struct Slot {
        SubscriptionId id;
        Handler handler;
        bool live;
    };
    void Compact() {
        if (!_slots || _deadCount == 0) return;
        _deadCount = 0;
        // Moved out first: a dying handler's captures may unsubscribe from this event.
        std::vector<std::unique_ptr<Slot>> dead;
        for (auto& slot : *_slots) {
            if (!slot->live) dead.push_back(std::move(slot));
        }
        std::erase_if(*_slots, [](const std::unique_ptr<Slot>& s) { return !s; });
    }

    // Made by the first subscription; each slot on its own, so that a handler running while
    // the list grows stays where it is.
    std::unique_ptr<std::vector<std::unique_ptr<Slot>>> _slots;
    SubscriptionId _nextId = 0;
    size_t _deadCount = 0;  // slots marked dead and not yet dropped
    int _raiseDepth = 0;
    std::shared_ptr<detail::EventBase*> _self;
};

}  // namespace platform
