// Whole files, read and written.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace qm {

// Nothing when the file is missing or cannot be read, and then the system's reason.
std::optional<std::string> ReadFile(const std::string& path, std::error_code& reason);
std::optional<std::string> ReadFile(const std::string& path);

// Replaces the file, making its folder when that is missing. Whatever happens, the file holds either its old or its new
// content. Throws std::system_error, with the path, when it cannot be written.
void ReplaceFile(const std::string& path, std::string_view content);

}  // namespace qm
