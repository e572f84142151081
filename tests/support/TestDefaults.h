#pragma once
// A user-defaults store on a temporary file for the duration of a test.
#include "framework/KTUserDefaults.h"

#include <QTemporaryDir>

struct TestDefaults {
    QTemporaryDir dir;
    TestDefaults() { KTUserDefaults::resetStandardUserDefaults(path()); }
    ~TestDefaults() { KTUserDefaults::resetStandardUserDefaults(path() + ".unused"); }
    QString path() const { return dir.path() + "/fretly.conf"; }
    KTUserDefaults& defaults() { return KTUserDefaults::standardUserDefaults(); }
};
