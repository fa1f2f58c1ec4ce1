#pragma once

#include <functional>
#include <string>

#include <sys/types.h>

/// Who owns the nobody account in the password file.
constexpr uid_t kNobody = 65534;
/// A user id, and group id, that the password file does not know, as in a container.
constexpr uid_t kStranger = 4242;

/// Whether this process may become another user, as root may. Root passes every file permission,
/// so a test of them must drop to another user.
bool MayBecomeAnotherUser();

/// Runs the function in a child process that has become the user, with the group of the same
/// number, and gives what it returned, or the message of what it threw. Throws when the child
/// could not become that user.
std::string AsUser(uid_t user, const std::function<std::string()>& body);
