#include "platform/yaml.h"

#include <set>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace Platform {
namespace {

/// Deep enough for any hierarchy, and what stops an alias that holds itself.
constexpr int kDeepestNesting = 100;

int LineOf(const YAML::Mark& mark) {
    return std::max(mark.line, 0) + 1;
}

DataNode Convert(const YAML::Node& node, DataNode::Contents contents, int depth);

std::vector<DataNode> ConvertChildren(const YAML::Node& node, const DataNode::Contents& parent,
                                      int depth) {
    std::vector<DataNode> children;
    std::set<std::string> keys;
    for (const auto& child : node) {
        const std::string key = node.IsMap() ? child.first.Scalar() : parent.key;
        const int line = LineOf(node.IsMap() ? child.first.Mark() : child.Mark());
        children.push_back(Convert(node.IsMap() ? child.second : child,
                                   {.key = key, .file = parent.file, .line = line}, depth));
        if (node.IsMap() && !keys.insert(key).second) {
            children.back().Fail("written twice");
        }
    }
    return children;
}

DataNode Convert(const YAML::Node& node, DataNode::Contents contents, int depth) {
    if (depth > kDeepestNesting) {
        DataNode(contents).Fail("nested too deeply");
    }
    if (node.IsScalar()) {
        contents.kind = DataNode::Kind::Scalar;
        contents.text = node.Scalar();
    } else if (node.IsMap() || node.IsSequence()) {
        contents.kind = node.IsMap() ? DataNode::Kind::Map : DataNode::Kind::List;
        contents.children = ConvertChildren(node, contents, depth + 1);
    }
    return DataNode(std::move(contents));
}

}  // namespace

DataNode ParseYaml(const std::string& text, const std::string& fileName) {
    try {
        const auto file = std::make_shared<const std::string>(fileName);
        return Convert(YAML::Load(text), {.file = file, .line = 1}, 0);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, LineOf(error.mark), error.msg));
    }
}

}  // namespace Platform
