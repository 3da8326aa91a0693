#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include "platform/core/Errors.h"
#include "platform/os/SerialPort.h"

namespace {

// A pseudo-terminal stands in for the reader's line: we write on the master side.
class PtyFixture : public ::testing::Test {
protected:
    void SetUp() override {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master_, 0);
        ASSERT_EQ(grantpt(master_), 0);
        ASSERT_EQ(unlockpt(master_), 0);
        slave_ = ptsname(master_);
    }
    void TearDown() override {
        if (master_ >= 0) close(master_);
    }
    int master_ = -1;
    std::string slave_;
};

TEST_F(PtyFixture, ReadsWhatTheReaderSendsThroughOnRxChar) {
    os::SerialPort port;
    port.SetPort(slave_);
    port.SetBaudRate(9600);
    port.SetDataBits(7);
    port.SetParity(os::Parity::Even);
    port.Open();
    ASSERT_TRUE(port.Connected());

    std::string received;
    port.OnRxChar = [&](os::SerialPort& p, int count) { received += p.ReadStr(count); };
    EXPECT_FALSE(port.Poll(10));  // nothing yet
    const std::string code = "34191790010104351004791020150008291070026000\r";
    ASSERT_EQ(write(master_, code.data(), code.size()), static_cast<ssize_t>(code.size()));
    while (received.size() < code.size() && port.Poll(500)) {
    }
    EXPECT_EQ(received, code);

    port.WriteStr("OK");
    char buf[8] = {};
    usleep(20000);
    EXPECT_EQ(read(master_, buf, sizeof buf), 2);
    EXPECT_EQ(std::string(buf, 2), "OK");
    port.Close();
    EXPECT_FALSE(port.Connected());
}

TEST(SerialPort, SettingsAreValidatedAndPortNamesMapped) {
    os::SerialPort port;
    EXPECT_THROW(port.SetBaudRate(12345), core::Exception);
    EXPECT_THROW(port.SetDataBits(9), core::Exception);
    port.SetPort("COM1");
    EXPECT_EQ(port.DevicePath(), "/dev/ttyS0");
    port.SetPort("COM3");
    EXPECT_EQ(port.DevicePath(), "/dev/ttyS2");
    port.SetPort("/no/such/tty");
    EXPECT_THROW(port.Open(), core::Exception);
    EXPECT_THROW(port.ReadStr(1), core::Exception);
}

TEST(SerialPort, RegularFileIsRefused) {
    os::SerialPort port;
    port.SetPort("/etc/hostname");
    EXPECT_THROW(port.Open(), core::Exception);
    EXPECT_FALSE(port.Connected());
}

}  // namespace
