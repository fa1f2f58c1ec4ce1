#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/saved_number.h"

namespace Trelvane::Money {

/// A currency: its saved balance, and what the present run has earned but not yet added to it.
class MoneySystem : public Engine::Component {
public:
    virtual std::string GetDataKey() const { return ""; }

    int CurrentMoneyCount() const { return Balance().Get(); }
    void SetCurrentMoneyCount(int count) { Balance().Set(count); }
    void AddInstant(int value) { Balance().Add(value); }

    bool CanSpend(int value) const { return CurrentMoneyCount() >= value; }
    /// Does not check: ask `CanSpend` first.
    void Spend(int value) { Balance().Add(-value); }

    int PendingMoneyCount() const { return _pendingMoneyCount; }
    void AddPending(int value) { _pendingMoneyCount += value; }
    void MultiplyPending(int multiplier) { _pendingMoneyCount *= multiplier; }
    void CashInPending() { AddInstant(std::exchange(_pendingMoneyCount, 0)); }
    void DiscardPending() { _pendingMoneyCount = 0; }

private:
    SavedNumber Balance() const { return {GetDataKey()}; }

    int _pendingMoneyCount = 0;

    BOOST_DESCRIBE_CLASS(MoneySystem, (Component), (AddInstant, AddPending), (), ())
};

}  // namespace Trelvane::Money
