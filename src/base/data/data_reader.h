#pragma once

#include "base/data/data_node.h"
#include "base/reflection/type.h"

/// Fills described values from parsed data; any mistake is a `DataError`.
///
/// A structure is written as a map of its fields, which leaves the others as they are, or as a
/// list of them in order; one with a single field may be written as that field. A list replaces
/// the list before it, while a map adds to the map. A single number stands for a vector of equal
/// parts, or for a rotation about the depth axis. A `DataNode` field takes the node unread, and a
/// `Json` field takes it as a document.
class DataReader {
public:
    virtual ~DataReader() = default;

    virtual void Read(const DataNode& node, const Reflection::Type& type, void* address);

    /// Reads a value that the type is sure to accept.
    virtual Reflection::Value ReadValue(const DataNode& node, const Reflection::ValueType& type);

    /// Reads one entry of a map into the field that its key names.
    void ReadField(const DataNode& entry, const Reflection::ClassType& type, void* instance);

    /// Tells an instance that its fields are read, and lays what it throws at the node's door.
    static void Finish(const DataNode& node, const Reflection::ClassType& type, void* instance);

protected:
    static bool ReadBoolean(const DataNode& node);

    /// "#RRGGBB", "#RRGGBBAA" or a list of three or four numbers.
    virtual Color ReadColor(const DataNode& node);

private:
    void ReadList(const DataNode& node, const Reflection::ListType& type, void* list);
    void ReadMap(const DataNode& node, const Reflection::MapType& type, void* map);
    void ReadRecord(const DataNode& node, const Reflection::ClassType& type, void* instance);
    Reflection::Value ReadShape(const DataNode& node, const Reflection::ValueType& type);
};
