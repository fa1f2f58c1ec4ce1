#pragma once

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

/// A dictionary that keeps its pairs in the order in which their keys first came.
template <class Key, class Value>
class OrderedMap {
public:
    using Pair = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Pair> pairs) {
        for (const auto& [key, value] : pairs) {
            (*this)[key] = value;
        }
    }

    /// The key's value, added blank at the end when the key is new.
    Value& operator[](const Key& key) {
        const auto [position, isNew] = _positions.try_emplace(key, _pairs.size());
        if (isNew) {
            _pairs.emplace_back(key, Value{});
        }
        return _pairs[position->second].second;
    }

    /// The key's value, or null when the key is absent.
    const Value* Find(const Key& key) const {
        const auto position = _positions.find(key);
        return position == _positions.end() ? nullptr : &_pairs[position->second].second;
    }

    bool Contains(const Key& key) const { return _positions.contains(key); }

    /// Whether the key was there.
    bool Remove(const Key& key) {
        const auto removed = _positions.extract(key);
        if (removed.empty()) {
            return false;
        }
        _pairs.erase(_pairs.begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
        for (auto& [other, position] : _positions) {
            position -= position > removed.mapped() ? 1 : 0;
        }
        return true;
    }

    void Clear() { *this = {}; }
    bool IsEmpty() const { return _pairs.empty(); }
    std::size_t Count() const { return _pairs.size(); }

    auto begin() const { return _pairs.begin(); }
    auto end() const { return _pairs.end(); }

    bool operator==(const OrderedMap& other) const { return _pairs == other._pairs; }

private:
    std::vector<Pair> _pairs;
    std::map<Key, std::size_t> _positions;
};
