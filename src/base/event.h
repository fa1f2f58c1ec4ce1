#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

/// Names one subscriber of one event, for `Unsubscribe`.
enum class Subscription : std::uint64_t { None };

/// A list of subscribers, called in the order in which they subscribed. A raise calls the list as
/// it was when the raise began, whatever the subscribers do to it meanwhile.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    Subscription Subscribe(Handler handler) {
        List next = Snapshot();
        next.push_back({Subscription{++_lastId}, std::move(handler)});
        _subscribers = std::make_shared<const List>(std::move(next));
        return Subscription{_lastId};
    }

    void Unsubscribe(Subscription subscription) {
        List next = Snapshot();
        std::erase_if(next, [&](const Subscriber& each) { return each.id == subscription; });
        _subscribers = std::make_shared<const List>(std::move(next));
    }

    void Clear() { _subscribers.reset(); }
    bool HasSubscribers() const { return _subscribers && !_subscribers->empty(); }

    void Raise(Arguments... arguments) const {
        if (const std::shared_ptr<const List> subscribers = _subscribers) {
            for (const Subscriber& subscriber : *subscribers) {
                subscriber.handler(arguments...);
            }
        }
    }

private:
    struct Subscriber {
        Subscription id;
        Handler handler;
    };
    using List = std::vector<Subscriber>;

    List Snapshot() const { return _subscribers ? *_subscribers : List{}; }

    std::shared_ptr<const List> _subscribers;
    std::uint64_t _lastId = 0;
};
