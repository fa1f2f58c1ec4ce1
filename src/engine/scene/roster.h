#pragma once

#include <unordered_map>
#include <vector>

namespace Engine {

/// The members of one kind that a system serves, in the order in which they joined. A component
/// joins `State<Roster<Kind>>()` when it is enabled and leaves when it is disabled, and may do
/// either in the middle of a walk.
template <class T>
class Roster {
public:
    void Add(T& member) {
        if (_positions.try_emplace(&member, _members.size()).second) {
            _members.push_back(&member);
        }
    }

    void Remove(T& member) {
        if (const auto position = _positions.extract(&member)) {
            _members[position.mapped()] = nullptr;
            CloseGapsWhenWorthIt();
        }
    }

    std::size_t Count() const { return _positions.size(); }

    /// Visits those that were members when the walk began and still are.
    template <class Visit>
    void ForEach(Visit visit) {
        const Walk walk(*this);
        for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
            if (_members[i] != nullptr) {
                visit(*_members[i]);
            }
        }
    }

private:
    struct Walk {
        explicit Walk(Roster& walked) : roster(walked) { ++roster._walks; }
        Walk(const Walk&) = delete;
        ~Walk() {
            --roster._walks;
            roster.CloseGapsWhenWorthIt();
        }

        Roster& roster;
    };

    void CloseGapsWhenWorthIt() {
        if (_walks > 0 || _members.size() <= 2 * _positions.size()) {
            return;
        }
        std::erase(_members, nullptr);
        for (std::size_t i = 0; i < _members.size(); ++i) {
            _positions[_members[i]] = i;
        }
    }

    std::vector<T*> _members;  ///< null where one has left
    std::unordered_map<T*, std::size_t> _positions;
    int _walks = 0;
};

}  // namespace Engine
