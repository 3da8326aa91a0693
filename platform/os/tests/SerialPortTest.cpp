#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/os/DataPacket.h"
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

TEST_F(PtyFixture, DeviceTakesFourteenFourHundredBaudAndDrivesOneAndAHalfStopBitsAsTwo) {
    os::SerialPort port;
    port.SetPort(slave_);
    port.SetBaudRate(14400);
    port.SetStopBits(os::StopBits::OneAndHalf);
    port.Open();
    ASSERT_TRUE(port.Connected());
    ASSERT_GE(port.Descriptor(), 0);
    termios tio{};
    ASSERT_EQ(tcgetattr(port.Descriptor(), &tio), 0);
    EXPECT_NE(tio.c_cflag & CSTOPB, 0u);
    EXPECT_EQ(port.StopBits(), os::StopBits::OneAndHalf) << "the setting stays as chosen";
    port.Close();
}

TEST(SerialPortMemoria, FedBytesReachTheOpenPortAsPacketsAndTheLightsFollowTheConnection) {
    auto linha = std::make_shared<os::MemorySerialSource>();
    os::SerialPort port;
    port.SetSource(linha);
    port.SetBaudRate(14400);
    port.SetStopBits(os::StopBits::OneAndHalf);
    port.SetParity(os::Parity::Space);
    std::vector<bool> luzes;
    port.OnConnectionChange = [&](os::SerialPort&, bool ligada) { luzes.push_back(ligada); };
    os::DataPacket pacotes;
    pacotes.Attach(port);
    std::vector<std::string> lidos;
    pacotes.OnPacket = [&](os::DataPacket&, const std::string& p) { lidos.push_back(p); };

    linha->Feed("antes\r\n");
    EXPECT_TRUE(lidos.empty()) << "nothing is read while the port is closed";
    port.Open();
    EXPECT_EQ(linha->BaudRate, 14400);
    EXPECT_EQ(linha->StopBits, os::StopBits::OneAndHalf);
    EXPECT_EQ(linha->Parity, os::Parity::Space);
    EXPECT_EQ(lidos, std::vector<std::string>{"antes"}) << "what waited arrives on opening";
    linha->Feed(" 8262000000");
    linha->Feed("1\r\n2\r\n");
    EXPECT_EQ(lidos, (std::vector<std::string>{"antes", " 82620000001", "2"}));
    port.WriteStr("OK");
    EXPECT_EQ(linha->Written(), "OK");
    EXPECT_EQ(port.Descriptor(), -1);
    port.Close();
    linha->Feed("depois\r\n");
    EXPECT_EQ(lidos.size(), 3u) << "a closed port reads nothing";
    EXPECT_EQ(luzes, (std::vector<bool>{true, false}));
}

TEST(SerialPortMemoria, ALineThatCannotOpenLeavesThePortClosedAndTheLightsOff) {
    auto linha = std::make_shared<os::MemorySerialSource>();
    linha->OpenError = "porta ocupada";
    os::SerialPort port;
    port.SetSource(linha);
    bool aviso = false;
    port.OnConnectionChange = [&](os::SerialPort&, bool) { aviso = true; };
    EXPECT_THROW(port.Open(), core::Exception);
    EXPECT_FALSE(port.Connected());
    EXPECT_FALSE(aviso);
    EXPECT_THROW(port.ReadStr(1), core::Exception);
}

TEST(SerialPortMemoria, APortNamedAfterAPluggedLineUsesItInsteadOfTheDevice) {
    auto linha = os::MemorySerialSource::Plug("COM7");
    os::SerialPort port;
    port.SetPort("COM7");
    std::string lido;
    port.OnRxChar = [&](os::SerialPort& p, int n) { lido += p.ReadStr(n); };
    port.Open();
    EXPECT_TRUE(port.Connected());
    linha->Feed("123");
    EXPECT_EQ(lido, "123");
    port.Close();
    os::MemorySerialSource::UnplugAll();
    port.SetPort("COM7");
    EXPECT_THROW(port.Open(), core::Exception) << "unplugged, COM7 is the device again, which is missing";
}

TEST(SerialPort, SettingsAreValidatedAndPortNamesMapped) {
    os::SerialPort port;
    EXPECT_THROW(port.SetBaudRate(12345), core::Exception);
    EXPECT_NO_THROW(port.SetBaudRate(14400));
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
