#include "platform/zip_archive.h"

#include <algorithm>

#include <fmt/format.h>
#include <zip.h>

#include "platform/owned.h"

namespace Platform {
namespace {

[[noreturn]] void ThrowDamaged(std::string_view reason) {
    throw ZipError(fmt::format("The archive is damaged: {}", reason));
}

}  // namespace

void ZipArchive::Closer::operator()(zip* archive) const {
    zip_discard(archive);
}

ZipArchive::ZipArchive(std::string bytes)
    : _bytes(std::make_unique<std::string>(std::move(bytes))) {
    Open();
    ListFiles();
}

void ZipArchive::Open() {
    // To libzip, no bytes at all are an archive that is yet to be written.
    if (_bytes->empty()) {
        ThrowDamaged("it is empty");
    }
    zip_error_t error;
    zip_error_init(&error);
    const Owned<zip_error_t, zip_error_fini> errorText(&error);

    zip_source_t* source = zip_source_buffer_create(_bytes->data(), _bytes->size(), 0, &error);
    _archive.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (!_archive) {
        zip_source_free(source);
        ThrowDamaged(zip_error_strerror(&error));
    }
}

void ZipArchive::ListFiles() {
    std::uint64_t room = kLargestContent;
    const zip_int64_t count = zip_get_num_entries(_archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(_archive.get(), index, 0, &entry) != 0 || entry.name == nullptr) {
            ThrowDamaged(zip_strerror(_archive.get()));
        }
        if (entry.size > room) {
            throw ZipError("The archive's content is too large");
        }
        room -= entry.size;
        if (!std::string_view(entry.name).ends_with('/')) {
            _names.emplace_back(entry.name);
        }
    }
}

bool ZipArchive::Has(const std::string& name) const {
    return std::ranges::find(_names, name) != _names.end();
}

std::string ZipArchive::Read(const std::string& name) const {
    zip_stat_t entry;
    if (!Has(name) || zip_stat(_archive.get(), name.c_str(), 0, &entry) != 0) {
        throw ZipError(fmt::format("The archive holds no {}", name));
    }
    const Owned<zip_file_t, zip_fclose> file(zip_fopen_index(_archive.get(), entry.index, 0));
    if (!file) {
        ThrowDamaged(zip_strerror(_archive.get()));
    }
    std::string content(entry.size, '\0');
    char beyond = 0;
    // Only a read that meets the end has the checksum verified.
    if (zip_fread(file.get(), content.data(), content.size()) != std::ssize(content) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        ThrowDamaged(fmt::format("{} fails its size or its checksum", name));
    }
    return content;
}

}  // namespace Platform
