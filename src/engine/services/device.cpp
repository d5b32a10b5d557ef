#include "engine/services/device.hpp"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/base/log.hpp"

namespace engine {
namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsUnreserved(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

/// "ja_JP.UTF-8" gives "ja". The variables are tried in the order POSIX gives them.
std::string LocaleLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string code(value, std::strcspn(value, "_.@"));
        return code == "C" || code == "POSIX" ? "en" : code;
    }
    return "en";
}

}  // namespace

DesktopDevice::DesktopDevice() {
    utsname system{};
    ::uname(&system);
    operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    // The model, not the host name: this goes into mail, and a host name is often a person's.
    std::ifstream model("/sys/class/dmi/id/product_name");
    if (!std::getline(model, name) || name.empty()) name = fmt::format("{} computer", system.machine);
    language = LocaleLanguage();
}

void DesktopDevice::OpenAddress(const std::string& address) {
    // An address begins with its scheme. Anything else could be taken for an option or a file.
    if (address.empty() || !IsLetter(address.front()) || address.find(':') == std::string::npos) {
        Log::Error(fmt::format("Not an address: {}", address));
        return;
    }
    std::erase_if(openers, [](int process) { return ::waitpid(process, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    std::string argument = address;
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t process = 0;
    if (const int error = ::posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning(fmt::format("Cannot start {} for {}: {}", program, address, std::strerror(error)));
        return;
    }
    openers.push_back(process);
}

std::string EscapeAddressData(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace engine
