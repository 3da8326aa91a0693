#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/MemTable.h"
#include "platform/print/Report.h"

namespace group_sub_report_test {

using namespace print;

// Pens grouped by lot; each lot's weighings print under the lot's footer, filtered by the
// sub-report's handler. Lot 10 has no weighing, lot 20 one and lot 30 as many as asked.
class LotWeighings : public ::testing::Test {
protected:
    void SetUp() override {
        auto& pd = pens.GetFieldDefs();
        pd.Add("LOTE", db::FieldType::Integer);
        pd.Add("CURRAL", db::FieldType::String, 10);
        pens.CreateDataSet();
        for (auto [lote, curral] : {std::pair{10, "C1"}, {20, "C2"}, {20, "C3"}, {30, "C4"}}) pens.AppendRecord({lote, curral});

        auto& wd = weighings.GetFieldDefs();
        wd.Add("LOTE", db::FieldType::Integer);
        wd.Add("PESO", db::FieldType::String, 10);
        weighings.CreateDataSet();
        weighings.AppendRecord({20, "p20"});

        report.SetDataSet(&pens);
        ReportBand& footer = report.Band(BandType::PageFooter);
        footer.SetHeight(10);
        footer.Add<ReportSysData>("Pagina").SetData(SysDataKind::PageNumber);
        ReportGroup& lot = report.AddGroup("Lote");
        lot.SetExpressionField("LOTE");
        lot.Header().Add<ReportDBText>("Lote").SetDataField("LOTE");
        lot.Footer().SetEnabled(true);
        lot.Footer().SetHeight(8);
        lot.Footer().Add<ReportDBText>("FimLote").SetDataField("LOTE");
        report.Band(BandType::Detail).Add<ReportDBText>("Curral").SetDataField("CURRAL");

        sub = &lot.AddSubReport("Pesagens");
        sub->SetDataSet(&weighings);
        sub->Header().SetEnabled(true);
        sub->Header().SetHeight(7);
        sub->Header().Add<ReportLabel>("TituloPesagens").SetCaption("Pesagens");
        sub->Detail().SetHeight(5);
        sub->Detail().Add<ReportDBText>("Peso").SetDataField("PESO");
        sub->Footer().SetEnabled(true);
        sub->Footer().SetHeight(6);
        sub->Footer().Add<ReportLabel>("FimPesagens").SetCaption("fim");
        sub->BeforePrint = [this](SubReport&, bool&) {
            // the group's last record is current: the lot closing now
            lotsAsked.push_back(pens.FieldByName("LOTE").AsInteger());
            weighings.SetFilter("LOTE = " + pens.FieldByName("LOTE").AsString());
            weighings.SetFiltered(true);
        };
    }

    void AddWeighingsOfLot30(int n) {
        for (int i = 0; i < n; ++i) weighings.AppendRecord({30, "p30-" + std::to_string(i)});
    }

    struct Printed {
        int page;
        double y;
        std::string name, text;
    };
    static std::vector<Printed> InOrder(const Document& d) {
        std::vector<Printed> out;
        for (size_t p = 0; p < d.Pages.size(); ++p)
            for (const auto& item : d.Pages[p].items)
                if (const auto* t = std::get_if<TextItem>(&item); t && t->name != "Pagina")
                    out.push_back({static_cast<int>(p), t->y, t->name, t->text});
        return out;
    }
    static std::vector<std::string> Names(const std::vector<Printed>& v) {
        std::vector<std::string> out;
        for (const Printed& p : v) out.push_back(p.name + ":" + p.text);
        return out;
    }

    db::MemTable pens, weighings;
    Report report;
    SubReport* sub = nullptr;
    std::vector<int> lotsAsked;
};

TEST_F(LotWeighings, EachGroupPrintsItsOwnRowsAfterItsFooter) {
    AddWeighingsOfLot30(3);
    const std::vector<Printed> printed = InOrder(report.Prepare());
    EXPECT_EQ(Names(printed),
              (std::vector<std::string>{
                  "Lote:10", "Curral:C1", "FimLote:10",  // no weighing: nor header nor footer
                  "Lote:20", "Curral:C2", "Curral:C3", "FimLote:20", "TituloPesagens:Pesagens", "Peso:p20",
                  "FimPesagens:fim",  // one weighing
                  "Lote:30", "Curral:C4", "FimLote:30", "TituloPesagens:Pesagens", "Peso:p30-0", "Peso:p30-1",
                  "Peso:p30-2", "FimPesagens:fim"}));
    EXPECT_EQ(lotsAsked, (std::vector<int>{10, 20, 30}));
    // the bands follow each other by their heights: footer 8, header 7, rows 5
    ASSERT_EQ(printed[6].name, "FimLote");
    EXPECT_DOUBLE_EQ(printed[7].y - printed[6].y, 8);
    EXPECT_DOUBLE_EQ(printed[8].y - printed[7].y, 7);
    EXPECT_DOUBLE_EQ(printed[9].y - printed[8].y, 5);
    EXPECT_DOUBLE_EQ(printed[10].y - printed[9].y, 6);
}

TEST_F(LotWeighings, AnEmptyGroupPrintsHeaderAndFooterWhenAsked) {
    sub->SetPrintIfEmpty(true);
    const std::vector<std::string> names = Names(InOrder(report.Prepare()));
    const std::vector<std::string> lot10(names.begin(), names.begin() + 5);
    EXPECT_EQ(lot10, (std::vector<std::string>{"Lote:10", "Curral:C1", "FimLote:10", "TituloPesagens:Pesagens",
                                               "FimPesagens:fim"}));
}

TEST_F(LotWeighings, TheHandlerCanLeaveAGroupsRowsOut) {
    AddWeighingsOfLot30(2);
    sub->BeforePrint = [this](SubReport&, bool& printIt) {
        printIt = pens.FieldByName("LOTE").AsInteger() != 20;
        weighings.SetFilter("LOTE = " + pens.FieldByName("LOTE").AsString());
        weighings.SetFiltered(true);
    };
    std::vector<std::string> pesos;
    for (const Printed& p : InOrder(report.Prepare()))
        if (p.name == "Peso") pesos.push_back(p.text);
    EXPECT_EQ(pesos, (std::vector<std::string>{"p30-0", "p30-1"}));
}

// 60 rows of 5 mm do not fit on one A4 page: they flow on, each above the page footer, with the
// sub-report's header on top of each page they continue on when it is asked to reprint.
struct CasoQuebra {
    const char* nome;
    bool reprint;
};
class SubRowsAcrossPages : public LotWeighings, public ::testing::WithParamInterface<CasoQuebra> {};

TEST_P(SubRowsAcrossPages, EveryRowPrintsInOrderAboveTheFooter) {
    AddWeighingsOfLot30(60);
    sub->SetReprintHeader(GetParam().reprint);
    const Document doc = report.Prepare();
    ASSERT_GE(doc.PageCount(), 2);
    std::vector<std::string> pesos;
    std::vector<int> headers(doc.Pages.size()), rows(doc.Pages.size());
    double lastY = 0;
    int lastPage = 0;
    for (const Printed& p : InOrder(doc)) {
        if (p.name == "TituloPesagens") {
            ++headers[p.page];
            if (rows[p.page] == 0 && p.page > 0) {
                EXPECT_DOUBLE_EQ(p.y, 10) << "on top of the page";
            }
        }
        if (p.name != "Peso" || p.text == "p20") continue;
        pesos.push_back(p.text);
        ++rows[p.page];
        EXPECT_LE(p.y + 5, 297 - 10 - 10 + 1e-9) << p.text;
        EXPECT_TRUE(p.page > lastPage || p.y > lastY) << p.text;
        lastY = p.y, lastPage = p.page;
    }
    ASSERT_EQ(pesos.size(), 60u);
    for (int i = 0; i < 60; ++i) EXPECT_EQ(pesos[static_cast<size_t>(i)], "p30-" + std::to_string(i));
    // lot 20's header and lot 30's on the first page; then one per continued page, or none
    EXPECT_EQ(headers[0], 2);
    for (size_t p = 1; p < doc.Pages.size(); ++p)
        if (rows[p] > 0) {
            EXPECT_EQ(headers[p], GetParam().reprint ? 1 : 0) << "page " << p + 1;
        }
    EXPECT_TRUE(doc.Pages.back().HasText("fim"));
}

INSTANTIATE_TEST_SUITE_P(Casos, SubRowsAcrossPages,
                         ::testing::Values(CasoQuebra{"HeaderReprinted", true}, CasoQuebra{"HeaderOnce", false}),
                         [](const auto& i) { return std::string(i.param.nome); });

// A sub-report of a sub-report prints after each row of its parent; the report finds its
// elements, and a page count among them makes the report lay out twice.
TEST(NestedSubReports, PrintAfterEachParentRow) {
    db::MemTable species, lines;
    species.GetFieldDefs().Add("ESPECIE", db::FieldType::String, 10);
    species.CreateDataSet();
    species.AppendRecord({"Boi"});
    species.AppendRecord({"Vaca"});
    lines.GetFieldDefs().Add("ESPECIE", db::FieldType::String, 10);
    lines.GetFieldDefs().Add("CLASSE", db::FieldType::String, 10);
    lines.CreateDataSet();
    for (auto [e, c] : {std::pair{"Vaca", "V1"}, {"Boi", "B1"}, {"Vaca", "V2"}}) lines.AppendRecord({e, c});

    Report r;  // no dataset: its sub-reports print once
    SubReport& outer = r.AddSubReport("Especies");
    outer.SetDataSet(&species);
    outer.Detail().Add<ReportDBText>("Especie").SetDataField("ESPECIE");
    SubReport& inner = outer.AddSubReport("Classes");
    inner.SetDataSet(&lines);
    inner.Detail().Add<ReportDBText>("Classe").SetDataField("CLASSE");
    auto& pages = inner.Detail().Add<ReportSysData>("Paginas");
    pages.SetData(SysDataKind::PageCount);
    pages.SetLeft(100);
    inner.BeforePrint = [&](SubReport&, bool&) {
        lines.SetFilter("ESPECIE = '" + species.FieldByName("ESPECIE").AsString() + "'");
        lines.SetFiltered(true);
    };
    r.Band(BandType::Summary).Add<ReportLabel>("Fim").SetCaption("fim");
    EXPECT_EQ(r.FindElement("Classe"), &*inner.Detail().Elements()[0]);

    const Document doc = r.Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    std::vector<std::string> printed;
    for (const auto& item : doc.Pages[0].items)
        if (const auto* t = std::get_if<TextItem>(&item)) printed.push_back(t->name + ":" + t->text);
    EXPECT_EQ(printed, (std::vector<std::string>{"Especie:Boi", "Classe:B1", "Paginas:1", "Especie:Vaca", "Classe:V1",
                                                 "Paginas:1", "Classe:V2", "Paginas:1", "Fim:fim"}));
}

TEST_F(LotWeighings, GroupSubReportElementsAreFound) {
    EXPECT_NE(report.FindElement("FimPesagens"), nullptr);
    EXPECT_EQ(report.FindElement("FimPesagens"), &*sub->Footer().Elements()[0]);
}

// The summary's sub-reports print once after it, below the last group's, and flow across pages
// above the footer, their heading again on each page.
TEST_F(LotWeighings, SummarySubReportsFollowTheSummaryAcrossPages) {
    db::MemTable accounts;
    accounts.GetFieldDefs().Add("CONTA", db::FieldType::String, 10);
    accounts.CreateDataSet();
    for (int i = 0; i < 70; ++i) accounts.AppendRecord({"c" + std::to_string(i)});
    report.Band(BandType::Summary).Add<ReportLabel>("Totais").SetCaption("totais");
    SubReport& list = report.AddSummarySubReport("Contas");
    list.SetDataSet(&accounts);
    list.SetReprintHeader(true);
    list.Header().SetEnabled(true);
    list.Header().Add<ReportLabel>("TituloContas").SetCaption("Contas");
    list.Detail().SetHeight(5);
    list.Detail().Add<ReportDBText>("Conta").SetDataField("CONTA");
    EXPECT_EQ(report.FindElement("Conta"), &*list.Detail().Elements()[0]);

    const Document doc = report.Prepare();
    ASSERT_GE(doc.PageCount(), 2);
    std::vector<std::string> order, contas;
    for (const Printed& p : InOrder(doc)) {
        if (p.name == "FimPesagens" || p.name == "Totais" || p.name == "TituloContas") order.push_back(p.name);
        if (p.name == "Conta") {
            contas.push_back(p.text);
            EXPECT_LE(p.y + 5, 297 - 10 - 10 + 1e-9) << p.text;
        }
    }
    std::vector<std::string> expected = {"FimPesagens", "Totais", "TituloContas"};
    for (int p = 1; p < doc.PageCount(); ++p) expected.push_back("TituloContas");
    EXPECT_EQ(order, expected);
    ASSERT_EQ(contas.size(), 70u);
    for (int i = 0; i < 70; ++i) EXPECT_EQ(contas[static_cast<size_t>(i)], "c" + std::to_string(i));
}

// Over an empty dataset the summary's sub-reports print under it, unless the report prints
// nothing when empty.
TEST(SummarySubReports, PrintUnderTheSummaryOfAnEmptyReport) {
    db::MemTable none, lines;
    none.GetFieldDefs().Add("X", db::FieldType::String, 10);
    none.CreateDataSet();
    lines.GetFieldDefs().Add("L", db::FieldType::String, 10);
    lines.CreateDataSet();
    lines.AppendRecord({"a"});
    lines.AppendRecord({"b"});
    Report r;
    r.SetDataSet(&none);
    r.Band(BandType::Detail).Add<ReportDBText>("X").SetDataField("X");
    r.Band(BandType::Summary).Add<ReportLabel>("Fim").SetCaption("fim");
    SubReport& s = r.AddSummarySubReport("Linhas");
    s.SetDataSet(&lines);
    s.Detail().Add<ReportDBText>("L").SetDataField("L");
    const Document doc = r.Prepare();
    ASSERT_EQ(doc.PageCount(), 1);
    std::vector<std::string> printed;
    for (const auto& item : doc.Pages[0].items)
        if (const auto* t = std::get_if<TextItem>(&item)) printed.push_back(t->name + ":" + t->text);
    EXPECT_EQ(printed, (std::vector<std::string>{"Fim:fim", "L:a", "L:b"}));
    r.SetPrintIfEmpty(false);
    EXPECT_EQ(r.Prepare().PageCount(), 0);
}

}  // namespace
