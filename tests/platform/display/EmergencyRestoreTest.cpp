// The prepared request of the emergency restore, on a socket pair standing
// for the display server's connection.
#include "display/EmergencyRestore.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace {

class EmergencyRestoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0); }
    void TearDown() override {
        display::disarmEmergencyRestore();
        close(sockets[0]);
        close(sockets[1]);
    }

    // What the server side has received so far.
    QByteArray received() {
        QByteArray bytes;
        std::array<char, 128> buffer;
        while (true) {
            const ssize_t got = recv(sockets[1], buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (got <= 0) return bytes;
            bytes.append(buffer.data(), got);
        }
    }

public:
    int sockets[2] = {-1, -1};
    const QByteArray request = QByteArray("restore the desktop's mode", 24);
};

} // namespace

TEST_F(EmergencyRestoreTest, WritesThePreparedRequestOnceAndReadsTheReply) {
    display::armEmergencyRestore(sockets[0], request.constData(), request.size(), 32);
    EXPECT_TRUE(display::emergencyRestoreArmed());
    // The server's answer is already there: the restore does not wait for it.
    ASSERT_EQ(write(sockets[1], QByteArray(32, 'r').constData(), 32), 32);
    display::runEmergencyRestore();
    EXPECT_EQ(received(), request);
    EXPECT_FALSE(display::emergencyRestoreArmed());
    display::runEmergencyRestore();
    EXPECT_EQ(received(), QByteArray());
}

TEST_F(EmergencyRestoreTest, DisarmedNothingIsWritten) {
    display::armEmergencyRestore(sockets[0], request.constData(), request.size(), 32);
    display::disarmEmergencyRestore();
    display::runEmergencyRestore();
    EXPECT_EQ(received(), QByteArray());
}

TEST_F(EmergencyRestoreTest, ARequestLongerThanTheBufferIsNotArmed) {
    const QByteArray tooLong(display::kMaxRequestSize + 1, 'x');
    display::armEmergencyRestore(sockets[0], tooLong.constData(), tooLong.size(), 32);
    EXPECT_FALSE(display::emergencyRestoreArmed());
}
