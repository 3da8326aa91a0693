#include <gtest/gtest.h>

#include "UnidadesTransporte.h"
#include "platform/net/SoapUnit.h"

namespace {

using namespace net::soap;

// Copies of the units on registries of their own, initialized in the module's order.
class UnidadesTransporte : public ::testing::Test {
protected:
    void SetUp() override {
        for (ClientUnit* u : {&nfe, &cte, &mdfe}) u->Initialization(r);
    }

    Registries r;
    ClientUnit nfe{"WSNFe", SoapUnit_WSNFe().Declaration()};
    ClientUnit cte{"WSCTe", SoapUnit_WSCTe().Declaration()};
    ClientUnit mdfe{"WSMDFe", SoapUnit_WSMDFe().Declaration()};
};

TEST_F(UnidadesTransporte, EachUnitRegistersItsOperationsEntriesTypesAndItemNames) {
    EXPECT_EQ(UnitListing(r), (std::vector<std::string>{
                                  "INFe document 34 operations 82 parameter entries 254 types 32 item names",
                                  "ICTe document 42 operations 110 parameter entries 349 types 53 item names",
                                  "IMDFe document 11 operations 28 parameter entries 143 types 21 item names"}));
}

}  // namespace
