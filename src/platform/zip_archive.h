#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct zip;

namespace Platform {

class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A zip file held in memory, for one thread at a time. It never touches the disk: an entry's name
/// is whatever the archive says, "../" included, and must not be trusted as a path.
class ZipArchive {
public:
    static constexpr std::uint64_t kLargestContent = 256 << 20;  ///< bytes unpacked, in all

    /// Throws `ZipError` when the bytes are no sound archive, or claim too large a content.
    explicit ZipArchive(std::string bytes);

    /// The names of the files, with their folders, in the archive's order.
    const std::vector<std::string>& Names() const { return _names; }

    bool Has(const std::string& name) const;

    /// The unpacked file. Throws `ZipError` when it is absent, or fails its size or checksum.
    std::string Read(const std::string& name) const;

private:
    struct Closer {
        void operator()(zip* archive) const;
    };

    void Open();
    void ListFiles();

    /// On the heap, so that they stay where libzip reads them when the archive is moved.
    std::unique_ptr<const std::string> _bytes;
    std::unique_ptr<zip, Closer> _archive;
    std::vector<std::string> _names;
};

}  // namespace Platform
