// The observers (bound controls) of a query and the calls they get.
#include "platform/db/Query.h"

#include <algorithm>

// A null pointer is ignored and an observer already in the list is not added again, so each
// observer gets each call once.
void TADOQuery::AddObserver(TDataSetObserver* observer) {
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

// Removes every entry equal to observer; an observer that is not registered leaves the list as it
// was.
void TADOQuery::RemoveObserver(TDataSetObserver* observer) { std::erase(observers_, observer); }

// Calls nest: each DisableControls needs its own EnableControls before notifications go out again.
void TADOQuery::DisableControls() { ++disableCount_; }

void TADOQuery::EnableControls() {
    // An EnableControls with no matching DisableControls does nothing, and only the call that
    // brings the count from 1 to 0 goes on. For example, after two Disables the first Enable
    // leaves the count at 1 and returns.
    if (disableCount_ == 0 || --disableCount_ > 0) return;
    if (!changedWhileDisabled_) return;
    changedWhileDisabled_ = false;
    // Every kind of notification held back while disabled (insert, remove, row change, current
    // change) goes out here as one DataSetChanged, not replayed one by one.
    NotifyChanged();
}

namespace {

// Calls each observer still registered; an observer may remove itself or others.
template <typename Call>
void EachObserver(const std::vector<TDataSetObserver*>& observers, Call call) {
    // Iterating over a copy lets an observer change the list during its call without breaking the
    // loop. The find skips observers removed meanwhile, and observers added during this round get
    // no call until the next one.
    const std::vector<TDataSetObserver*> snapshot = observers;
    for (TDataSetObserver* observer : snapshot)
        if (std::find(observers.begin(), observers.end(), observer) != observers.end()) call(*observer);
}

}  // namespace

void TADOQuery::NotifyChanged() {
    // While controls are disabled the event is only remembered, and EnableControls later turns it
    // into DataSetChanged.
    if (ControlsDisabled()) {
        changedWhileDisabled_ = true;
        return;
    }
    EachObserver(observers_, [this](TDataSetObserver& o) { o.DataSetChanged(*this); });
}

void TADOQuery::NotifyInserted(int row) {
    if (ControlsDisabled()) {
        changedWhileDisabled_ = true;
        return;
    }
    EachObserver(observers_, [this, row](TDataSetObserver& o) { o.RowInserted(*this, row); });
}

void TADOQuery::NotifyRemoved(int row) {
    if (ControlsDisabled()) {
        changedWhileDisabled_ = true;
        return;
    }
    EachObserver(observers_, [this, row](TDataSetObserver& o) { o.RowRemoved(*this, row); });
}

void TADOQuery::NotifyRowChanged(int row) {
    if (ControlsDisabled()) {
        changedWhileDisabled_ = true;
        return;
    }
    EachObserver(observers_, [this, row](TDataSetObserver& o) { o.RowChanged(*this, row); });
}

void TADOQuery::NotifyCurrent() {
    if (ControlsDisabled()) {
        changedWhileDisabled_ = true;
        return;
    }
    EachObserver(observers_, [this](TDataSetObserver& o) { o.CurrentChanged(*this); });
}
