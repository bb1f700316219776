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
        if (!_block) {
            // The first subscription makes the block and takes its slot there: one allocation
            // for an event with a single handler (a pickup's events), guard token included.
            _block = std::make_shared<Block>();
            _block->self = this;
            const SubscriptionId id = ++_block->nextId;
            _block->first = Slot{id, std::move(handler), true};
            _block->firstHeld = true;
            return id;
        }
        const SubscriptionId id = ++_block->nextId;
        _block->more.push_back(std::make_unique<Slot>(Slot{id, std::move(handler), true}));
        return id;
    }
    // Subscribes and returns a guard that unsubscribes on destruction.
    [[nodiscard]] ScopedSubscription SubscribeScoped(Handler handler) {
        const SubscriptionId id = Subscribe(std::move(handler));
        return ScopedSubscription(std::shared_ptr<detail::EventBase*>(_block, &_block->self), id);
    }
    void Unsubscribe(SubscriptionId id) { UnsubscribeId(id); }
    void UnsubscribeId(SubscriptionId id) override {
        Slot* slot = Find(id);
        if (!slot || !slot->live) return;
        slot->live = false;
        ++_block->deadCount;
        if (_block->raiseDepth > 0) return;  // the raise drops it when it ends
        // The handler (and what it holds) goes now; its slot goes with the others once the dead
        // are half the list, so that many handlers leaving one after another (each pickup of a
        // big level) cost linear time, not quadratic. It dies last: its captures may unsubscribe.
        Handler dropped;
        std::swap(dropped, slot->handler);
        if (_block->deadCount * 2 > SlotCount()) Compact();
    }
    void Clear() {
        if (!_block) return;
        _block->first.live = false;
        for (auto& slot : _block->more) slot->live = false;
        _block->deadCount = SlotCount();
        if (_block->raiseDepth == 0) Compact();
    }
    size_t HandlerCount() const {
        size_t n = 0;
        if (!_block) return n;
        n += _block->first.live ? 1 : 0;
        for (const auto& slot : _block->more) n += slot->live ? 1 : 0;
        return n;
    }

    void Raise(Args... args) {
        if (!_block) return;
        Block& block = *_block;  // kept until the event dies
        ++block.raiseDepth;
        struct DepthGuard {
            Event* e;
            ~DepthGuard() {
                if (--e->_block->raiseDepth == 0) e->Compact();
            }
        } guard{this};
        const size_t count = block.more.size();
        if (block.first.live) block.first.handler(args...);
        for (size_t i = 0; i < count; ++i) {
            Slot& slot = *block.more[i];  // stays in place when the list grows during the call
            if (!slot.live) continue;
            slot.handler(args...);
        }
    }

private:
    struct Slot {
        SubscriptionId id = 0;
        Handler handler;
        bool live = false;
    };
    // Made by the first subscription and kept until the event dies. `first` holds that
    // subscription (the lowest id) until it is dropped; the later ones follow in `more`, in
    // id order, each slot on its own so that a handler running while the list grows stays
    // where it is. `self` is what subscription guards watch.
    struct Block {
        detail::EventBase* self = nullptr;
        Slot first;
        bool firstHeld = false;
        std::vector<std::unique_ptr<Slot>> more;
        SubscriptionId nextId = 0;
        size_t deadCount = 0;  // slots marked dead and not yet dropped
        int raiseDepth = 0;
    };
    size_t SlotCount() const { return _block ? (_block->firstHeld ? 1 : 0) + _block->more.size() : 0; }
    Slot* Find(SubscriptionId id) {
        if (!_block) return nullptr;
        if (_block->firstHeld && _block->first.id == id) return &_block->first;
        std::vector<std::unique_ptr<Slot>>& more = _block->more;
        const auto at = std::lower_bound(more.begin(), more.end(), id,
                                         [](const std::unique_ptr<Slot>& s, SubscriptionId wanted) { return s->id < wanted; });
        return at != more.end() && (*at)->id == id ? at->get() : nullptr;
    }
    void Compact() {
        if (!_block || _block->deadCount == 0) return;
        _block->deadCount = 0;
        // Moved out first: a dying handler's captures may unsubscribe from this event.
        Handler deadFirst;
        if (_block->firstHeld && !_block->first.live) {
            std::swap(deadFirst, _block->first.handler);
            _block->firstHeld = false;
        }
        std::vector<std::unique_ptr<Slot>> dead;
        for (auto& slot : _block->more) {
            if (!slot->live) dead.push_back(std::move(slot));
        }
        std::erase_if(_block->more, [](const std::unique_ptr<Slot>& s) { return !s; });
    }

    // Nothing else: an event that is never subscribed to is this pointer and its class's.
    std::shared_ptr<Block> _block;
};

}  // namespace platform
