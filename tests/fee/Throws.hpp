// Whether an action throws an exception of a given type with a given
// message; a failure says what happened instead (nothing thrown, another
// exception, another message).
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <string_view>

template <class Error, class Action>
testing::AssertionResult Throws(Action&& action, std::string_view message) {
  try {
    action();
  } catch (const Error& error) {
    if (message == error.what()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the message is \"" << error.what() << "\"";
  } catch (const std::exception& other) {
    return testing::AssertionFailure() << "another exception: " << other.what();
  }
  return testing::AssertionFailure() << "nothing was thrown";
}
