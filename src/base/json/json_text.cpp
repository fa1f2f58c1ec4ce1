// Reading and writing JSON text: the part of `Json` that stands on the parser library.

#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/json/json.h"

namespace {

/// Builds a document from the parser's events. The parser fixes the names of the operations.
class DocumentBuilder final : public nlohmann::json::json_sax_t {
public:
    Json TakeDocument() { return std::move(_document); }

    bool null() override { return Place(nullptr); }
    bool boolean(bool value) override { return Place(value); }
    bool number_integer(std::int64_t value) override { return Place(value); }
    bool number_unsigned(std::uint64_t value) override { return Place(value); }
    bool number_float(double value, const std::string& /*text*/) override { return Place(value); }
    bool string(std::string& value) override { return Place(std::move(value)); }
    // JSON text has no binary values; returning false would make the parser stop.
    bool binary(binary_t& /*value*/) override { return false; }
    bool start_object(std::size_t /*size*/) override { return Open(Json::Object()); }
    bool start_array(std::size_t /*size*/) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& key) override {
        _key = std::move(key);
        return true;
    }

    bool parse_error(std::size_t position, const std::string& /*token*/,
                     const nlohmann::json::exception& /*error*/) override {
        // Throwing carries the position out through the parser to the caller of `Parse`, which
        // ignores the parser's own result.
        throw JsonParseError(fmt::format("Invalid JSON at byte {}", position));
    }

private:
    // Puts a finished value or a newly opened container where it belongs: the root when nothing is
    // open, else the end of the innermost array or the latest key of the innermost object.
    bool Place(Json node) {
        if (_open.empty()) {
            _document = std::move(node);
        } else if (_open.back().IsArray()) {
            _open.back().Add(std::move(node));
        } else {
            _open.back().Set(_key, std::move(node));
        }
        return true;
    }

    // Attaches the container to its parent before it has any contents, then keeps a second handle
    // to fill it through. This relies on copies of a container sharing their contents. The check
    // comes first, so at most `kDeepestNesting` containers are open at once.
    bool Open(const Json& container) {
        if (_open.size() >= Json::kDeepestNesting) {
            throw JsonParseError("Invalid JSON: nested too deeply");
        }
        Place(container);
        _open.push_back(container);
        return true;
    }

    // Only steps back to the parent, since `Open` has already attached the container.
    bool Close() {
        _open.pop_back();
        return true;
    }

    Json _document;
    // The containers begun but not yet ended, innermost last.
    std::vector<Json> _open;
    // One key is enough for nested objects too, because `Place` uses it as soon as the member's
    // value begins.
    std::string _key;
};

// Invalid UTF-8 becomes the replacement character instead of an exception, and valid non-ASCII
// text stays unescaped.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Json Json::Parse(std::string_view text) {
    DocumentBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeDocument();
}

// Only parse errors become an empty result; other exceptions, such as running out of memory, still
// reach the caller.
std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonParseError&) {
        return std::nullopt;
    }
}

std::string Json::ToString() const {
    std::string text;
    WriteTo(text, 0);
    return text;
}

void Json::WriteTo(std::string& text, std::size_t depth) const {
    // Twice the reader's limit leaves room to wrap any parsed document, and still stops a cycle.
    if (depth > 2 * kDeepestNesting) {
        throw std::length_error("The JSON document is nested too deeply to be written");
    }
    // Empty before the first item and a comma after it, so that two elements come out as `[1,2]`.
    const char* separator = "";
    // A record is written as the document it converts itself to. That step counts as a level as
    // well, so a record that keeps yielding records runs into the limit.
    if (const JSONNode* record = Find<JSONNode>()) {
        record->ToJSON().WriteTo(text, depth + 1);
    } else if (IsObject()) {
        text += '{';
        for (const auto& [key, member] : Members()) {
            text += std::exchange(separator, ",") + Quoted(key) + ':';
            member.WriteTo(text, depth + 1);
        }
        text += '}';
    } else if (IsArray()) {
        text += '[';
        for (const Json& element : Children()) {
            text += std::exchange(separator, ",");
            element.WriteTo(text, depth + 1);
        }
        text += ']';
    } else if (IsString()) {
        text += Quoted(std::get<std::string>(_node));
    } else if (IsBool()) {
        text += AsBool() ? "true" : "false";
    } else if (IsNumber() && std::isfinite(std::get<double>(_node))) {
        // The shortest digits that read back as the same double: 0.1 stays `0.1`.
        text += fmt::to_string(std::get<double>(_node));
    } else {
        text += "null";
    }
}
