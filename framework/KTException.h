#pragma once
// An internal-consistency failure: a configuration that cannot work or an
// allocation that failed. Carries a fixed description and where it arose.
#include <stdexcept>
#include <string>

class KTInternalInconsistencyException : public std::logic_error {
public:
    KTInternalInconsistencyException(const std::string& description, std::string method,
                                     std::string file)
        : std::logic_error(description), method_(std::move(method)), file_(std::move(file)) {}
    std::string description() const { return what(); }
    const std::string& method() const { return method_; }
    const std::string& file() const { return file_; }

private:
    std::string method_;
    std::string file_;
};
