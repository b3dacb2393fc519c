#pragma once

// Hosts for tests of the framework and the game: background tasks are served, and the file layer starts
// afresh. This is all header, so that the engine's tests need not link the framework.

#include "hosts/desktop/ConnectFramework.h"
#include "quivanelab/file/FileControl.h"
#include "quivanelab/file/FileSystemReader.h"
#include "quivanelab/file/LoadData.h"
#include "quivanelab/tex/QVTexture2DManager.h"
#include "tests/support/EngineTest.h"

namespace test {

/// Connects the framework to a host for as long as it lives.
class FrameworkScope {
public:
    explicit FrameworkScope(TestHost& host) : host_(host) {
        qv::FileControl::resetPathState();
        desktop::connectFramework(host);
        // The game makes its texture registry at launch, and from then on the engine's textures read the
        // framework's files, where a name without a scheme is a package entry. Made here, that holds in
        // every test, and not only in those that run after one that made a framework texture.
        qv::QVTexture2DManager::getInstance();
    }

    ~FrameworkScope() {
        host_.waitForTasks();
        qv::getFileSystem()->unloadAll();
        qv::FileControl::resetPathState();
    }

    FrameworkScope(const FrameworkScope&) = delete;
    FrameworkScope& operator=(const FrameworkScope&) = delete;

private:
    TestHost& host_;
};

/// With GL.
class FrameworkTest : public EngineTest {
protected:
    using EngineTest::EngineTest;

private:
    FrameworkScope framework_{host};
};

/// Without GL, for files and services.
class FrameworkFileTest : public testing::Test {
protected:
    TestHost host;

private:
    FrameworkScope framework_{host};
};

} // namespace test
