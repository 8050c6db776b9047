// Runs the driver's command language, and answers each command with one line of JSON.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quorral::drive {

class Driver;

class Interpreter {
public:
    using Output = std::function<void(const std::string& answer)>;

    Interpreter(Driver& driver, Output output) : _driver(driver), _output(std::move(output)) {}

    /// False when the command failed. A blank line or a comment gets no answer.
    bool RunLine(std::string_view line);
    /// Stops at the first failure.
    bool RunFile(const std::string& path);
    /// Goes on after a failure, to the end of the input.
    bool RunStream(std::istream& input);

private:
    /// Calls `run` for each line of the file until that answers false.
    bool ForEachLine(const std::string& path, const std::function<bool(std::string_view)>& run);

    friend class Commands;

    struct Place {
        std::string file;
        int line;
    };

    Driver& _driver;
    Output _output;
    /// The files being read, the innermost last.
    std::vector<Place> _places;
    std::size_t _errorsReported = 0;
};

}
