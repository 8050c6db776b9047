/*
 * Wraps CLI11 so that callers need not include its header. Each Add registers an option with the
 * one CLI::App and answers a small handle, whose methods chain further rules onto that option. The
 * bound variables are written while Parse runs, so they must still exist then, and options and
 * rules have to be in place before it.
 */
#include "platform/desktop/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>

namespace quorral::platform {
namespace {

constexpr int UsageStatus = 2;

}

CommandLine::Option& CommandLine::Option::ShowDefault() {
    // Captures the variable's value at this moment, so a default assigned later would not show.
    _option->capture_default_str();
    return *this;
}

CommandLine::Option& CommandLine::Option::Positive() {
    _option->check(CLI::PositiveNumber);
    return *this;
}

CommandLine::Option& CommandLine::Option::NonNegative() {
    _option->check(CLI::NonNegativeNumber);
    return *this;
}

CommandLine::Option& CommandLine::Option::OneOf(std::vector<std::string> values) {
    _option->check(CLI::IsMember(std::move(values)));
    return *this;
}

CommandLine::Option& CommandLine::Option::Needs(Option other) {
    // One-sided: the other option may still be given alone.
    _option->needs(other._option);
    return *this;
}

CommandLine::Option& CommandLine::Option::TypeName(std::string name) {
    _option->type_name(std::move(name));
    return *this;
}

CommandLine::Option& CommandLine::Option::Repeatable() {
    // Join puts line breaks between the values: `a` and then `b` arrive as "a\nb" in one call.
    // Without it, giving the option twice is a parse error.
    _option->multi_option_policy(CLI::MultiOptionPolicy::Join);
    return *this;
}

CommandLine::CommandLine(std::string description, std::string name)
    : _program(std::make_unique<CLI::App>(std::move(description), std::move(name))) {}

// Defined here because deleting the CLI::App needs its full type, which the header only declares.
CommandLine::~CommandLine() = default;

// The body is visible in this file alone, so each type needs an instantiation below. A `short`
// would satisfy the constraint but fail to link.
template <class T>
requires std::integral<T> || std::same_as<T, std::string> CommandLine::Option CommandLine::Add(
    std::string name, T& value, std::string help) {
    return Option(*_program->add_option(std::move(name), value, std::move(help)));
}

// Every integer type, whichever of them a platform takes for std::size_t and std::uint64_t.
template CommandLine::Option CommandLine::Add(std::string, std::string&, std::string);
template CommandLine::Option CommandLine::Add(std::string, int&, std::string);
template CommandLine::Option CommandLine::Add(std::string, long&, std::string);
template CommandLine::Option CommandLine::Add(std::string, long long&, std::string);
template CommandLine::Option CommandLine::Add(std::string, unsigned&, std::string);
template CommandLine::Option CommandLine::Add(std::string, unsigned long&, std::string);
template CommandLine::Option CommandLine::Add(std::string, unsigned long long&, std::string);

CommandLine::Option CommandLine::Add(std::string name, std::function<void(const std::string&)> read,
                                     std::string help) {
    auto take = [name, read = std::move(read)](const std::string& text) {
        try {
            read(text);
        } catch (const InvalidOption& invalid) {
            // A ValidationError is a ParseError, so Parse reports it in its one line; an
            // InvalidOption would pass both handlers there.
            throw CLI::ValidationError(name, invalid.what());
        }
    };
    return Option(*_program->add_option_function<std::string>(name, take, std::move(help)));
}

void CommandLine::AddFlag(std::string name, bool& value, std::string help) {
    _program->add_flag(std::move(name), value, std::move(help));
}

void CommandLine::ShowDefaults() {
    _program->option_defaults()->always_capture_default();
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
    try {
        _program->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& help) {
        // Success derives from ParseError, so it has to be caught first, or asking for help would
        // count as a mistake.
        return _program->exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", _program->get_name(), error.what());
        return UsageStatus;
    }
}

}
