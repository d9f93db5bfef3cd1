#pragma once

#include <exception>
#include <string>

// The message of the exception that step() throws; `none` when it returns.
template <typename Step> std::string ThrownMessage(Step&& step, const std::string& none) {
    try {
        step();
    } catch (const std::exception& error) {
        return error.what();
    }
    return none;
}
