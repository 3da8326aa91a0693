// The conference DANFE of the notes placed in IN-list key 5: typed notes printed for checking,
// cancelled ones with the "Cancelado" stamp in their title.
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
