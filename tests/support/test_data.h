#pragma once
// Where the fixtures of tests/data lie: the data folder of the source tree
// the test program was built from (RYCAD_TEST_DATA_DIR, given by the build),
// so a case finds its files from whatever folder the program is started.

#include <QString>

namespace test_support {

inline QString TestDataDir() { return QStringLiteral(RYCAD_TEST_DATA_DIR); }

// A file of the data folder: TestData("dxf/golden_r12.dxf").
inline QString TestData(const QString& relative)
{
    return TestDataDir() + u'/' + relative;
}

} // namespace test_support
