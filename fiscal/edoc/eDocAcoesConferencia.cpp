// The conference DANFE of the notes placed in IN-list key 5: typed notes printed for checking,
// cancelled ones with the "Cancelado" stamp in their title; each note with its instalments and items.
#include <memory>
#include <string>

#include "fiscal/edoc/eDoc.h"
#include "framework/ORVEX.h"
#include "framework/Preview.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/os/Os.h"
#include "platform/print/Picture.h"
#include "platform/print/Report.h"
#include "platform/ui/Application.h"

namespace edoc_conferencia {

// One line a note: the fields a clerk checks before sending it.
struct ColunaConferencia {
    const char* titulo;
    const char* campo;
    double largura;
};
constexpr ColunaConferencia kColunas[] = {
    {"Número", "NUMERO_DOCUMENTO", 20}, {"Série", "SERIE", 10},        {"Emissão", "DATA_EMISSAO", 22},
    {"Destinatário", "NOME_DEST", 70},  {"Valor Total", "VALOR_TOTAL", 25}, {"Situação", "SITUACAO_NOTA", 25},
};

// Q_DanfeConferenciaItem and Q_DanfeConferenciaFatura of the current note.
const char* const kSqlItens =
    "SELECT I.NUMERO_ITEM, I.CODIGO_PRODUTO, I.DESCRICAO, I.QUANTIDADE, I.VALOR_UNITARIO, I.TOTAL_ITEM"
    "  FROM ORVEX_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL ORDER BY I.NUMERO_ITEM, I.ID_ITEM_NOTA";
const char* const kSqlFaturas =
    "SELECT D.SEQUENCIA, D.DATA_VENCIMENTO, D.VALOR FROM ORVEX_NFE.NOTA_FISCAL_DUPLICATA D"
    " WHERE D.ID_NOTA_FISCAL = :ID_NOTA_FISCAL AND D.VALOR > 0 ORDER BY D.SEQUENCIA";

constexpr ColunaConferencia kColunasItem[] = {
    {"Item", "NUMERO_ITEM", 12}, {"Código", "CODIGO_PRODUTO", 22}, {"Descrição", "DESCRICAO", 80},
    {"Quantidade", "QUANTIDADE", 25}, {"Unitário", "VALOR_UNITARIO", 25}, {"Total", "TOTAL_ITEM", 25},
};
constexpr ColunaConferencia kColunasFatura[] = {
    {"Parcela", "SEQUENCIA", 20}, {"Vencimento", "DATA_VENCIMENTO", 30}, {"Valor", "VALOR", 30},
};

std::unique_ptr<db::Query> Consulta(const char* sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

void Reabre(db::Query& q, const core::Variant& nota) {
    q.Close();
    q.ParamByName("ID_NOTA_FISCAL").SetValue(nota);
    q.Open();
    for (const char* campo : {"VALOR_UNITARIO", "TOTAL_ITEM", "VALOR"})
        if (db::Field* f = q.FindField(campo)) f->SetDisplayFormat("#,0.00");
}

template <std::size_t N>
void Linha(print::ReportBand& banda, db::DataSet& dados, const ColunaConferencia (&colunas)[N], bool titulos) {
    double x = 0;
    for (const auto& c : colunas) {
        if (titulos) {
            auto& t = banda.Add<print::ReportLabel>(std::string("Tit") + c.campo);
            t.SetBounds(x, 0, c.largura, 5);
            t.SetCaption(c.titulo);
            t.Font().bold = true;
        } else {
            auto& t = banda.Add<print::ReportDBText>(std::string("Det") + c.campo);
            t.SetBounds(x, 0, c.largura, 5);
            t.SetDataSet(&dados);
            t.SetDataField(c.campo);
        }
        x += c.largura + 1;
    }
}

// The instalments after the note's line, then its items; the logo once per report.
struct DetalheConferencia {
    std::unique_ptr<db::Query> itens = Consulta(kSqlItens), faturas = Consulta(kSqlFaturas);
    bool logotipo = false;
};

std::unique_ptr<print::Report> MontaRelatorio(db::Query& notas, const std::string (&titulos)[3]) {
    auto r = std::make_unique<print::Report>("Relatorio");
    r->Page().paperSize = print::PaperSize::A4;
    r->SetDataSet(&notas);
    print::ReportBand& cabecalho = r->Band(print::BandType::PageHeader);
    cabecalho.SetHeight(26);
    const char* nomes[] = {"ppLabel75", "ppLabel76", "ppLabel77"};
    for (int i = 0; i < 3; ++i) {
        auto& titulo = cabecalho.Add<print::ReportLabel>(nomes[i]);
        titulo.SetBounds(0, i * 6.0, 180, 6);
        titulo.SetCaption(titulos[i]);
        titulo.SetAlignment(print::Alignment::Center);
        titulo.Font().bold = true;
    }
    double x = 0;
    for (const auto& c : kColunas) {
        auto& t = cabecalho.Add<print::ReportLabel>(std::string("Tit") + c.campo);
        t.SetBounds(x, 20, c.largura, 5);
        t.SetCaption(c.titulo);
        x += c.largura + 1;
    }
    print::ReportBand& detalhe = r->Band(print::BandType::Detail);
    detalhe.SetHeight(5);
    x = 0;
    for (const auto& c : kColunas) {
        auto& t = detalhe.Add<print::ReportDBText>(std::string("Det") + c.campo);
        t.SetBounds(x, 0, c.largura, 5);
        t.SetDataSet(&notas);
        t.SetDataField(c.campo);
        x += c.largura + 1;
    }
    return r;
}

// The report's bands over one note's instalments and items.
void DetalhaRelatorio(print::Report& r, db::Query& notas, DetalheConferencia& detalhe) {
    print::ReportBand& cabecalho = r.Band(print::BandType::PageHeader);
    auto& logo = cabecalho.Add<print::ReportImage>("ppImageLogo");
    logo.SetBounds(0, 0, 30, 16);
    r.BeforePrint = [&logo, &detalhe](print::Report&, bool&) {
        if (detalhe.logotipo) return;
        detalhe.logotipo = true;
        try {
            if (auto imagem = LogotipoEmpresa()) logo.SetPicture(imagem->Data());
        } catch (...) {
            // a logo that cannot be read leaves the report without it
        }
    };
    auto& grupo = r.AddGroup("ppGroupNota");
    grupo.SetExpressionField("ID_NOTA_FISCAL");
    grupo.Header().SetHeight(0);
    // the group header reopens the instalments, the detail band the items
    grupo.Header().BeforePrint = [&notas, &detalhe](print::ReportBand&, bool&) {
        Reabre(*detalhe.faturas, notas.FieldByName("ID_NOTA_FISCAL").Value());
    };
    r.Band(print::BandType::Detail).BeforePrint = [&notas, &detalhe](print::ReportBand&, bool&) {
        Reabre(*detalhe.itens, notas.FieldByName("ID_NOTA_FISCAL").Value());
    };
    auto& faturas = r.AddSubReport("ppSubReportFatura");
    faturas.SetDataSet(detalhe.faturas.get());
    faturas.Header().SetEnabled(true);
    faturas.Header().SetHeight(5);
    Linha(faturas.Header(), *detalhe.faturas, kColunasFatura, true);
    faturas.Detail().SetHeight(5);
    Linha(faturas.Detail(), *detalhe.faturas, kColunasFatura, false);
    auto& itens = r.AddSubReport("ppSubReportItens");
    itens.SetDataSet(detalhe.itens.get());
    itens.Header().SetEnabled(true);
    itens.Header().SetHeight(5);
    Linha(itens.Header(), *detalhe.itens, kColunasItem, true);
    itens.Detail().SetHeight(5);
    Linha(itens.Detail(), *detalhe.itens, kColunasItem, false);
}

}  // namespace edoc_conferencia

bool TF_eDoc::imprimirDanfeConferencia(const std::string& titulo1, const std::string& titulo2,
                                       const std::string& titulo3, bool naTela) {
    db::Query notas;
    notas.SetDatabaseName("Data_Base");
    notas.SQL().Add("SELECT NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO, NF.SERIE, NF.DATA_EMISSAO, NF.VALOR_TOTAL,");
    notas.SQL().Add("       (SELECT ED.NOME FROM ORVEX_VEN.ENTIDADE ED WHERE ED.ID_ENTIDADE = NF.ID_ENTIDADE_DEST) NOME_DEST,");
    notas.SQL().Add("       DECODE(NF.SITUACAO, 'A', 'Autorizada', 'C', 'Cancelada', 'G', 'Denegada', 'D', 'Digitação',");
    notas.SQL().Add("              'P', 'Processamento', NF.SITUACAO) SITUACAO_NOTA");
    notas.SQL().Add("  FROM ORVEX_NFE.NOTA_FISCAL NF");
    notas.SQL().Add(" WHERE NF.ID_NOTA_FISCAL IN (SELECT C.NUMERO FROM ORVEX.CLAUSULA_IN C WHERE C.CHAVE = 5)");
    notas.SQL().Add(" ORDER BY NF.NUMERO_DOCUMENTO");
    notas.Open();
    if (notas.IsEmpty()) return false;
    notas.FieldByName("VALOR_TOTAL").SetDisplayFormat("#,0.00");
    const std::string titulos[3] = {titulo1, titulo2, titulo3};
    std::unique_ptr<print::Report> relatorio = edoc_conferencia::MontaRelatorio(notas, titulos);
    edoc_conferencia::DetalheConferencia detalhe;
    edoc_conferencia::DetalhaRelatorio(*relatorio, notas, detalhe);
    if (naTela) {
        ui::Owned<TF_Preview> previa(ui::Create<TF_Preview>(this));
        previa->Execute(*relatorio);
        return true;
    }
    const std::string arquivo = GetNomeDiretorioTemp() + "DanfeConferencia" +
                                core::text::FormatDateTime("ddmmyyyyhhnnss", core::Clock::Now()) + ".pdf";
    relatorio->ExportToPdf(arquivo);
    ImprimeArquivo(arquivo);
    return true;
}
