/*
 * Mirrors the registry for one type through two queues: registry events only append to them, and
 * SyncList later folds them into the list. CurrentList and GetRandomItem sync first, while
 * PureCurrentList shows the list as last synced. The callbacks capture this, so the tracker cannot
 * be copied and unsubscribes on destruction.
 */
#pragma once
// TavloObjectListTracker<T>: a list of the objects registered under T that changes only
// when the owner syncs it, never in the middle of the owner's iteration.

#include <algorithm>
#include <vector>

#include "platform/random/random_source.h"
#include "shell/locator/tavlo_object_helper.h"

namespace TavloCore {

template <class T>
class TavloObjectListTracker {
public:
    TavloObjectListTracker() {
        TavloObjectHelper::TryToGetObjList<T>(_currentList);
        _addSubscription = TavloObjectHelper::OnAddObject().Subscribe([this](std::type_index type, int32_t id) {
            Queue(type, id, _shouldAddList);
        });
        // The removal event comes before the registry erases the entry, so Queue can still turn
        // the id into a pointer.
        _removeSubscription = TavloObjectHelper::OnRemoveObject().Subscribe(
            [this](std::type_index type, int32_t id) { Queue(type, id, _shouldRemoveList); });
    }
    ~TavloObjectListTracker() { Dispose(); }
    TavloObjectListTracker(const TavloObjectListTracker&) = delete;
    TavloObjectListTracker& operator=(const TavloObjectListTracker&) = delete;

    void SyncList() {
        for (T* obj : _shouldAddList) _currentList.push_back(obj);
        // Additions go in first so that an object added and removed between two syncs cancels out.
        // One removed and added again loses its older entry and stays once, at the end.
        for (T* obj : _shouldRemoveList) {
            auto it = std::find(_currentList.begin(), _currentList.end(), obj);
            if (it != _currentList.end()) _currentList.erase(it);
        }
        _shouldAddList.clear();
        _shouldRemoveList.clear();
    }
    const std::vector<T*>& CurrentList() {
        SyncList();
        return _currentList;
    }
    const std::vector<T*>& PureCurrentList() const { return _currentList; }
    T* GetRandomItem() {
        SyncList();
        if (_currentList.empty()) return nullptr;
        return _currentList[platform::RandomSource::Default().RangeInt(0, static_cast<int32_t>(_currentList.size()))];
    }
    // The flag lets an owner dispose early: the destructor's second call then does nothing.
    void Dispose() {
        if (_disposed) return;
        _disposed = true;
        TavloObjectHelper::OnAddObject().Unsubscribe(_addSubscription);
        TavloObjectHelper::OnRemoveObject().Unsubscribe(_removeSubscription);
    }

private:
    void Queue(std::type_index type, int32_t id, std::vector<T*>& queue) {
        if (type != std::type_index(typeid(T))) return;
        T* obj = nullptr;
        if (TavloObjectHelper::TryToGetObj<T>(id, obj)) queue.push_back(obj);
    }

    std::vector<T*> _currentList;
    std::vector<T*> _shouldAddList;
    std::vector<T*> _shouldRemoveList;
    platform::SubscriptionId _addSubscription = 0;
    platform::SubscriptionId _removeSubscription = 0;
    bool _disposed = false;
};

}  // namespace TavloCore
