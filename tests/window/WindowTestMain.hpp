// The main of a window test: the program's own application object, then
// the test object's slots. Each test builds its own window.
#pragma once

#include <QTest>

#include "Pictures.hpp"
#include "TApplication.hpp"

#define VELMORA_WINDOW_TEST_MAIN(TestClass) \
  int main(int argc, char** argv) {         \
    TApplication application(argc, argv);   \
    application.SetIcon(WindowIcon());      \
    TestClass test;                         \
    return QTest::qExec(&test, argc, argv); \
  }
