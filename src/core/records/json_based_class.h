#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/json/json.h"

namespace Pelkor::Libs::JSON {

/// The base of every record that the kit stores or exchanges: it fills itself from a JSON object
/// and writes itself back as one. Records are held by `std::shared_ptr`, and can stand as nodes in
/// a document.
class JSONBasedClass : public JSONNode {
public:
    virtual void Init(const Json& json) = 0;

    /// For records that are known by the key under which they stand; the others ignore it.
    virtual void Init(const Json& json, const std::optional<std::string>& /*id*/) { Init(json); }

    /// What names this record in a paged list. Throws unless a subclass knows.
    virtual std::string GetPageIndex(const std::string& /*pageIndexKey*/) const {
        throw std::logic_error("The method or operation is not implemented.");
    }

    /// Whether both describe the same entity.
    virtual bool IsSame(const JSONBasedClass& /*other*/) const { return false; }

    /// Takes over the other record's values.
    virtual bool Update(const JSONBasedClass& /*other*/) { return true; }
};

template <class T>
using RecordList = std::vector<std::shared_ptr<T>>;

template <class T>
using RecordDictionary = OrderedMap<std::string, std::shared_ptr<T>>;

template <class T>
using ListedRecordDictionary = OrderedMap<std::string, RecordList<T>>;

}  // namespace Pelkor::Libs::JSON
