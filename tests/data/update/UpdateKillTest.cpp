/*
 * Kills a process at random moments while it applies patches and checks that the download
 * directory is still usable. The parent test puts version 1 in place, publishes version 2 from its
 * own service and starts the child test in a second process over the same data directory. The
 * child signals its listener calls, which lets the parent time the kill. After each kill a fresh
 * engine reads the index, and every file must match the version recorded there.
 */
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "UpdateFixture.h"
#include "engine/io/ChildProcess.h"

namespace update_test {
namespace {

using testing_support::ChildProcess;

// Bytes uses the letter 'a' + i + version * 8, so up to eight patches keep the versions apart:
// version 1 fills its files with i to n, version 2 with q to v. The list of expected names also
// relies on single digits, since p10 would sort before p2.
constexpr int kPatches = 6;
constexpr int kKills = 8;

std::string Name(int i) { return "p" + std::to_string(i); }
// Big enough that a download spans many writes.
std::string Bytes(int i, int version) { return std::string(200000 + i * 1000, static_cast<char>('a' + i + version * 8)); }

std::vector<PatchFile> Version(int version) {
    std::vector<PatchFile> patches;
    for (int i = 0; i < kPatches; ++i) patches.push_back({Name(i), version, Bytes(i, version)});
    return patches;
}

// Where the child finds the service and the built-in resources, beside the data it works on.
std::filesystem::path ChildSetup(const std::filesystem::path& dataDir) { return dataDir / "child.txt"; }

class UpdateKillTest : public UpdateFixture {
protected:
    // Every patch applied at version 1, recorded by a completed index.
    void PutOldState() {
        // Clears what the previous round left, finished or not, so that each child starts from the
        // same state and has all patches to apply.
        std::filesystem::remove_all(DownloadDir());
        for (int i = 0; i < kPatches; ++i) WriteBytes(DownloadDir() / Name(i), Bytes(i, 1));
        WriteIndex("{\"Version\":5,\"PatchVersion\":1,\"Patches\":" + PatchesJson(Version(1)) + "}");
    }

    // The state the next start finds: an index that reads, each patch at its old or its new version
    // with the file to match, and nothing else in the directory.
    void ExpectConsistent(int kill) {
        // A new engine and Init read the state from disk, as the next start of the game would,
        // instead of from memory.
        Start();
        UpdateManager::Ins().Init(5);
        // Init reports 0 when it finds no usable index, so at least 1 means that the index
        // survived.
        ASSERT_GE(UpdateManager::Ins().PatchVersionCode(), 1) << "kill " << kill << ": the index was lost";
        const auto index = JObject::Parse(IndexText());
        std::vector<std::string> expected = {".patchIndex"};
        for (int i = 0; i < kPatches; ++i) {
            // The version may differ from patch to patch, as a kill can fall between two of them;
            // what counts is that each file has the bytes of its recorded version.
            const int version = (*(*(*index)["Patches"])[Name(i)])["Version"]->AsInt();
            ASSERT_TRUE(version == 1 || version == 2) << "kill " << kill;
            EXPECT_EQ(ReadBytes(DownloadDir() / Name(i)), Bytes(i, version)) << "kill " << kill << ", " << Name(i);
            expected.push_back(Name(i));
        }
        // The exact list also catches temporary files left by an interrupted write.
        EXPECT_EQ(DownloadedNames(), expected) << "kill " << kill;
        EXPECT_TRUE(UpdateManager::Ins().VerifyPatches()) << "kill " << kill;
    }
};

TEST_F(UpdateKillTest, AKillDuringARunLeavesEveryPatchAtItsOldOrNewStateWithTheIndexToMatch) {
    Publish(2, Version(2));
    // The child reads these two lines back in the same order: first the check address, then the
    // assets directory.
    std::ofstream(ChildSetup(data_.Path())) << CheckUrl() << "\n" << assets_.Path().string() << "\n";
    // The fixed seed repeats the same delays on each run, though where a kill lands still depends
    // on the machine's speed.
    std::mt19937 random(20240602);
    std::uniform_int_distribution<int> delayUs(0, 60000);
    int finished = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        PutOldState();
        {
            ChildProcess child("UpdateKillChild.AppliesPatchesUntilKilled", data_.Path());
            // Waits for the child's first signal, so the random delay starts at the patch run and
            // not at the start of the process.
            ASSERT_GE(child.Read(std::chrono::seconds(20), 1), 1u) << "the child did not start its run";
            child.Read(std::chrono::microseconds(delayUs(random)));
            child.Kill();
            // Wait must come before the directory is examined, so that the child can no longer
            // write to it. A normal exit means that the run ended before the kill.
            const int status = child.Wait();
            if (WIFEXITED(status)) ++finished;
        }
        ExpectConsistent(kill);
        // A failed ASSERT leaves only ExpectConsistent, so the loop has to stop by itself.
        if (HasFailure()) return;
    }
    EXPECT_LT(finished, kKills) << "no kill landed during a run";
}

// The child: applies version 2 over the directory, telling the parent of every listener call.
class SignallingListener : public RecordingListener {
public:
    void OnPatchDownloadProgress(const std::string& name, float current, int patch, int total) override {
        RecordingListener::OnPatchDownloadProgress(name, current, patch, total);
        ChildProcess::Signal();
    }
    void OnFindPatchUpdate(const std::string& info, float size) override {
        // The signal goes first because the base method starts the patch run from inside this
        // call.
        ChildProcess::Signal();
        RecordingListener::OnFindPatchUpdate(info, size);
    }
};

TEST(UpdateKillChild, AppliesPatchesUntilKilled) {
    const std::optional<std::filesystem::path> dataDir = ChildProcess::Store();
    // In an ordinary run of the test program no directory is handed over, so this test skips
    // itself.
    if (!dataDir) GTEST_SKIP() << "run by UpdateKillTest";
    std::ifstream setup(ChildSetup(*dataDir));
    std::string checkUrl;
    std::string assetsDir;
    std::getline(setup, checkUrl);
    std::getline(setup, assetsDir);
    engine::EngineOptions options;
    options.assetsDir = assetsDir;
    options.dataDir = *dataDir;
    options.settings.Set("allowLoopbackHttp", "true");
    engine::Engine engine(std::move(options));
    engine::io::HttpTransport::Install(engine);
    engine::HeadlessRunner runner(engine);
    auto* listener = engine::SceneObject::Create("Listener")->AddComponent<SignallingListener>();
    UpdateManager::Ins().Init(5);
    UpdateManager::Ins().CheckUpdate(checkUrl, nullptr, listener);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!listener->Ended() && std::chrono::steady_clock::now() < deadline) runner.Frames(1);
    // Reached only when the kill came too late; the run must then have ended in a pass.
    EXPECT_EQ(listener->calls.back(), "OnPassUpdate");
}

}  // namespace
}  // namespace update_test
