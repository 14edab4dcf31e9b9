// The name of a replacement while it is written: "<target>.<process id>-<serial>.tmp" in
// the target's folder. Not installed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::detail {

template <typename Char>
std::basic_string<Char> TemporaryName(std::basic_string_view<Char> target, uint32_t process, uint32_t serial)
{
    std::basic_string<Char> name(target);
    auto append = [&](std::string_view ascii) { name.append(ascii.begin(), ascii.end()); };
    append(".");
    append(std::to_string(process));
    append("-");
    append(std::to_string(serial));
    append(".tmp");
    return name;
}

// The process that wrote a file of that name for a target of this name (both without their
// folder), or nullopt when the name is not one of ours: exactly the pattern above, decimal
// numbers without sign or leading zeros that fit 32 bits.
template <typename Char>
std::optional<uint32_t> TemporaryOwner(std::basic_string_view<Char> name, std::basic_string_view<Char> target)
{
    if (target.empty() || name.size() <= target.size() || name.substr(0, target.size()) != target)
        return std::nullopt;
    name.remove_prefix(target.size());
    auto literal = [&](std::string_view ascii) {
        if (name.size() < ascii.size())
            return false;
        for (size_t i = 0; i < ascii.size(); ++i)
            if (name[i] != Char(ascii[i]))
                return false;
        name.remove_prefix(ascii.size());
        return true;
    };
    auto number = [&]() -> std::optional<uint32_t> {
        size_t digits = 0;
        uint64_t value = 0;
        while (digits < name.size() && name[digits] >= Char('0') && name[digits] <= Char('9') && digits < 10)
            value = value * 10 + uint64_t(name[digits++] - Char('0'));
        if (digits == 0 || (digits > 1 && name[0] == Char('0')) || value > UINT32_MAX ||
            (digits < name.size() && name[digits] >= Char('0') && name[digits] <= Char('9')))
            return std::nullopt;
        name.remove_prefix(digits);
        return uint32_t(value);
    };
    if (!literal("."))
        return std::nullopt;
    const auto process = number();
    if (!process || !literal("-") || !number() || !literal(".tmp") || !name.empty())
        return std::nullopt;
    return process;
}

} // namespace platform::detail
