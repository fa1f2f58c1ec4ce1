#include "base/data/data_node.h"

#include <algorithm>

#include <fmt/format.h>

const std::string& DataNode::Text() const {
    if (!IsScalar()) {
        Fail("expected a single value");
    }
    return _contents->text;
}

const std::vector<DataNode>& DataNode::Items() const {
    if (!IsList() && !IsNull()) {
        Fail("expected a list");
    }
    return _contents->children;
}

const std::vector<DataNode>& DataNode::Entries() const {
    if (!IsMap() && !IsNull()) {
        Fail("expected names with values");
    }
    return _contents->children;
}

std::optional<DataNode> DataNode::Find(std::string_view key) const {
    const auto found = std::ranges::find(_contents->children, key, &DataNode::Key);
    return IsMap() && found != _contents->children.end() ? std::optional(*found) : std::nullopt;
}

DataNode DataNode::WithText(std::string text) const {
    return DataNode({Kind::Scalar, Key(), std::move(text), {}, _contents->file, _contents->line});
}

void DataNode::Fail(std::string_view problem) const {
    throw DataError(fmt::format("{}:{}: {}{}", _contents->file ? *_contents->file : "data",
                                _contents->line, Key().empty() ? "" : Key() + ": ", problem));
}
