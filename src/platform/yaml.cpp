#include "platform/yaml.h"

#include <set>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace Platform {
namespace {

/// Deep enough for any hierarchy, and what stops an alias that holds itself.
constexpr int kDeepestNesting = 100;

/// What a document may unfold into once every alias is replaced by what it repeats. The largest
/// file that the game ships holds some 540 values and 8 KB of text, and a settings file with a
/// thousand staff accounts some 1,000 values and 30 KB, so both bounds leave room for a hundred
/// times that, and yet take some 30 MB at most. Without them, nine short lines, each a list of ten
/// aliases to the line before, unfold into a billion values.
constexpr std::size_t kMostValues = 100'000;
constexpr std::size_t kMostTextBytes = 16 * 1024 * 1024;

int LineOf(const YAML::Mark& mark) {
    return std::max(mark.line, 0) + 1;
}

bool IsCollection(const YAML::Node& node) {
    return node.IsMap() || node.IsSequence();
}

/// A null repeated costs nothing, and the parser may give it the place of what follows it.
bool IsValue(const YAML::Node& node) {
    return node.IsScalar() || IsCollection(node);
}

/// Turns the parser's nodes into ours, and counts what the aliases repeat as it goes.
class Converter {
public:
    Converter(const std::string& fileName, std::size_t textSize)
        : _file(std::make_shared<const std::string>(fileName)), _valuesMet(textSize + 1) {}

    DataNode Convert(const YAML::Node& root) {
        return Convert(root, {.file = _file, .line = 1}, 0, nullptr);
    }

private:
    /// `alias`, when the node is reached through one, is where the outermost such alias stands.
    DataNode Convert(const YAML::Node& node, DataNode::Contents contents, int depth,
                     const DataNode* alias) {
        if (depth > kDeepestNesting) {
            DataNode(contents).Fail("nested too deeply");
        }
        Count(node, contents, alias);
        if (IsValue(node) && IsInText(node.Mark())) {
            _valuesMet[node.Mark().pos] = true;
        }
        if (node.IsScalar()) {
            contents.kind = DataNode::Kind::Scalar;
            contents.text = node.Scalar();
        } else if (IsCollection(node)) {
            contents.kind = node.IsMap() ? DataNode::Kind::Map : DataNode::Kind::List;
            contents.children = ConvertChildren(node, contents, depth + 1, alias);
        }
        return DataNode(std::move(contents));
    }

    std::vector<DataNode> ConvertChildren(const YAML::Node& node, const DataNode::Contents& parent,
                                          int depth, const DataNode* alias) {
        std::vector<DataNode> children;
        std::set<std::string> keys;
        for (const auto& child : node) {
            const YAML::Node& value = node.IsMap() ? child.second : child;
            const std::string key = node.IsMap() ? child.first.Scalar() : parent.key;
            const int line = LineOf(node.IsMap() ? child.first.Mark() : child.Mark());
            DataNode::Contents contents{.key = key, .file = parent.file, .line = line};
            // An item stands where its list does, since the parser gives an alias the place of
            // what it repeats.
            std::optional<DataNode> outermostAlias;
            if (alias == nullptr && IsRepeat(value)) {
                outermostAlias.emplace(DataNode::Contents{
                    .key = key, .file = parent.file, .line = node.IsMap() ? line : parent.line});
            }
            children.push_back(Convert(value, std::move(contents), depth,
                                       outermostAlias ? &*outermostAlias : alias));
            if (node.IsMap() && !keys.insert(key).second) {
                children.back().Fail("written twice");
            }
        }
        return children;
    }

    /// The parser hands a value that an alias repeats over again, where it was first written.
    bool IsRepeat(const YAML::Node& node) const {
        return IsValue(node) && IsInText(node.Mark()) && _valuesMet[node.Mark().pos];
    }

    bool IsInText(const YAML::Mark& mark) const {
        return mark.pos >= 0 && static_cast<std::size_t>(mark.pos) < _valuesMet.size();
    }

    void Count(const YAML::Node& node, const DataNode::Contents& contents, const DataNode* alias) {
        _textBytes += contents.key.size() + (node.IsScalar() ? node.Scalar().size() : 0);
        if (++_values > kMostValues || _textBytes > kMostTextBytes) {
            (alias != nullptr ? *alias : DataNode(contents))
                .Fail(fmt::format("holds more than {} values or {} MiB of text, counting each "
                                  "alias as all that it repeats",
                                  kMostValues, kMostTextBytes / (1024 * 1024)));
        }
    }

    std::shared_ptr<const std::string> _file;
    std::size_t _values = 0;
    std::size_t _textBytes = 0;
    std::vector<bool> _valuesMet;  ///< by where each begins in the text
};

}  // namespace

DataNode ParseYaml(const std::string& text, const std::string& fileName) {
    if (text.size() > kLargestYaml) {
        throw DataError(
            fmt::format("{}: the document is larger than {} KiB", fileName, kLargestYaml / 1024));
    }
    try {
        return Converter(fileName, text.size()).Convert(YAML::Load(text));
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, LineOf(error.mark), error.msg));
    }
}

}  // namespace Platform
