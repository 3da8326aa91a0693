#include "platform/os/SharedLibrary.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/Errors.h"

namespace shared_library_test {

using Junta = const char*(const char*, const char*);
const std::string kBiblioteca = ORVEX_TEST_LIBRARY;

TEST(SharedLibrary, CallsTheExportAndUnloadsWhenItsHolderGoes) {
    ASSERT_FALSE(os::IsLibraryLoaded(kBiblioteca));
    std::string resposta;
    {
        os::SharedLibrary biblioteca(kBiblioteca);
        EXPECT_TRUE(os::IsLibraryLoaded(kBiblioteca));
        auto* junta = biblioteca.Function<Junta>("junta");
        ASSERT_NE(junta, nullptr);
        resposta = junta("abc", "def");
    }
    EXPECT_EQ(resposta, "abc+def");
    EXPECT_FALSE(os::IsLibraryLoaded(kBiblioteca));
}

TEST(SharedLibrary, UnloadsOnAMissingExportAndOnAFailureWhileLoaded) {
    {
        os::SharedLibrary biblioteca(kBiblioteca);
        EXPECT_EQ(biblioteca.Symbol("envioXML"), nullptr);
    }
    EXPECT_FALSE(os::IsLibraryLoaded(kBiblioteca));
    EXPECT_THROW(
        {
            os::SharedLibrary biblioteca(kBiblioteca);
            throw std::runtime_error("falha durante a chamada");
        },
        std::runtime_error);
    EXPECT_FALSE(os::IsLibraryLoaded(kBiblioteca));
}

TEST(SharedLibrary, AFileThatIsNotALibraryGivesTheSystemsText) {
    try {
        os::SharedLibrary biblioteca(ORVEX_TEST_NOT_A_LIBRARY);
        FAIL() << "loaded";
    } catch (const core::Exception& e) {
        EXPECT_NE(std::string(e.what()).find(ORVEX_TEST_NOT_A_LIBRARY), std::string::npos) << e.what();
    }
}

TEST(SharedLibrary, TheProgramFolderCanBePointedElsewhereAndBack) {
    const std::string propria = os::ProgramFolder();
    ASSERT_FALSE(propria.empty());
    EXPECT_EQ(propria.back(), '/');
    os::SetProgramFolder("/tmp/bibliotecas");
    EXPECT_EQ(os::ProgramFolder(), "/tmp/bibliotecas/");
    os::SetProgramFolder("");
    EXPECT_EQ(os::ProgramFolder(), propria);
    EXPECT_EQ(os::LibraryFileName("DLLSafeTrace"), "libDLLSafeTrace.so");
}

}  // namespace shared_library_test
