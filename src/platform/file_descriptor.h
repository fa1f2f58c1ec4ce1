#pragma once

#include <unistd.h>

namespace Platform {

/// Owns what `open` returned, and tests false when that was a failure.
class FileDescriptor {
public:
    explicit FileDescriptor(int number = -1) : _number(number) {}
    ~FileDescriptor() {
        if (*this) {
            close(_number);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    explicit operator bool() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

}  // namespace Platform
