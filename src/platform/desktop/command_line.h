// The command line of the game and of its tools. Only command_line.cpp includes the parser, whose
// header takes seconds to compile.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace CLI {
class App;
class Option;
}

namespace quorral::platform {

/// Thrown by an option's reader for text that it cannot take; the message says what it expects.
class InvalidOption : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CommandLine {
public:
    /// Refines an option that has been added.
    class Option {
    public:
        /// Shows in the help the value that the option has before the command line is read.
        Option& ShowDefault();
        Option& Positive();
        Option& NonNegative();
        Option& OneOf(std::vector<std::string> values);
        /// Given only together with the other.
        Option& Needs(Option other);
        /// What the help calls the value.
        Option& TypeName(std::string name);
        /// May be given more than once: the reader gets all the values, one a line.
        Option& Repeatable();

    private:
        friend class CommandLine;
        explicit Option(CLI::Option& option) : _option(&option) {}

        CLI::Option* _option;
    };

    CommandLine(std::string description, std::string name);
    ~CommandLine();

    /// A name without dashes is a positional argument.
    template <class T>
    requires std::integral<T> || std::same_as<T, std::string> Option Add(std::string name, T& value,
                                                                         std::string help);
    /// Hands the text to `read`, which throws an InvalidOption when it cannot take it.
    Option Add(std::string name, std::function<void(const std::string&)> read, std::string help);
    void AddFlag(std::string name, bool& value, std::string help);
    /// Every option added after this shows its default value.
    void ShowDefaults();

    /// Answers an exit status when the program should not go on: after it has printed the help,
    /// or one line on what is wrong.
    std::optional<int> Parse(int argc, const char* const* argv);

private:
    std::unique_ptr<CLI::App> _program;
};

}
