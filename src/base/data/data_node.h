#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A mistake in a data or settings file, as one line: "file:line: field: what is wrong".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A piece of a parsed data file that remembers where it was written. Unchangeable, cheap to copy.
class DataNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    struct Contents {
        Kind kind = Kind::Null;
        std::string key;   ///< under which it stands in a map; an item has the key of its list
        std::string text;  ///< of a scalar
        std::vector<DataNode> children;
        std::shared_ptr<const std::string> file;
        int line = 0;
    };

    DataNode() : _contents(std::make_shared<const Contents>()) {}
    explicit DataNode(Contents contents)
        : _contents(std::make_shared<const Contents>(std::move(contents))) {}

    bool IsNull() const { return _contents->kind == Kind::Null; }
    bool IsScalar() const { return _contents->kind == Kind::Scalar; }
    bool IsList() const { return _contents->kind == Kind::List; }
    bool IsMap() const { return _contents->kind == Kind::Map; }

    const std::string& Key() const { return _contents->key; }

    /// Each fails for a node of another kind. Null counts as an empty list or map.
    const std::string& Text() const;
    const std::vector<DataNode>& Items() const;
    const std::vector<DataNode>& Entries() const;

    /// The entry under a key; none when there is none, or when this is no map.
    std::optional<DataNode> Find(std::string_view key) const;

    /// A scalar with the given text, as if written in this node's place.
    DataNode WithText(std::string text) const;

    /// Throws the `DataError` that names this node's file, line and field.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::shared_ptr<const Contents> _contents;
};
