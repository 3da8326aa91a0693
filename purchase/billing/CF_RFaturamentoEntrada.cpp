#include "purchase/billing/CF_RFaturamentoEntrada.h"

#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "framework/PesquisaGlobal.h"
#include "framework/Preview.h"
#include "invoices/incoming/CalculosNota.h"
#include "platform/core/Extenso.h"
#include "platform/core/Text.h"
#include "platform/db/Field.h"
#include "platform/print/Render.h"
#include "platform/print/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FormLoader.h"
#include "purchase/billing/BancoAcerto.h"
#include "purchase/billing/CF_RFaturamentoEntrada.form.h"

namespace cf_r_faturamento_entrada {

core::Variant V(double d) { return core::Variant(d); }

print::ReportLabel& Texto(print::ReportBand& b, const std::string& nome, const std::string& texto, double x, double y,
                          double w, double h = 5) {
    auto& r = b.Add<print::ReportLabel>(nome);
    r.SetCaption(texto);
    r.SetBounds(x, y, w, h);
    return r;
}

print::ReportDBText& Campo(print::ReportBand& b, db::DataSet& ds, const std::string& nome, const std::string& campo,
                           double x, double y, double w) {
    auto& r = b.Add<print::ReportDBText>(nome);
    r.SetDataSet(&ds);
    r.SetDataField(campo);
    r.SetBounds(x, y, w, 5);
    return r;
}

void Caixa(print::ReportBand& b, const std::string& nome, print::ShapeKind tipo, double x, double y, double w, double h) {
    auto& s = b.Add<print::ReportShape>(nome);
    s.SetShape(tipo);
    s.SetBounds(x, y, w, h);
}

// The configured emitter; an installation whose settings lack the column has none.
core::Variant EmitenteConfigurado() {
    if (faturamento::Numero("SELECT COUNT(*) FROM ALL_TAB_COLUMNS WHERE OWNER = 'ORVEX' AND TABLE_NAME = "
                            "'CONFIG_ORVEX' AND COLUMN_NAME = 'EMITENTE_DEFAULT'") == 0)
        return core::Variant();
    return RetornaConfig("EMITENTE_DEFAULT");
}

// Entity type of the emitters.
core::Variant TipoEmitente() {
    return faturamento::Valor("SELECT ID_TIPO_ENTIDADE FROM ORVEX_VEN.TIPO_ENTIDADE WHERE CODIGO_TIPO_ENTIDADE = 7 "
                              "ORDER BY ID_TIPO_ENTIDADE");
}

}  // namespace

const ui::HandlerTable& TCF_RFaturamentoEntrada::Handlers() {
    return forms::CF_RFaturamentoEntradaHandlers<TCF_RFaturamentoEntrada>(&TF_Print_FormBase::Handlers());
}

TCF_RFaturamentoEntrada::TCF_RFaturamentoEntrada(ui::Component* owner, const std::string& relatorio)
    : TF_Print_Form5(owner) {
    forms::LoadCF_RFaturamentoEntrada(*this, &Handlers());
    for (db::Query* q : {&Q_AcertoFormaPagamento, &Q_Empresa, &Q_Entidade}) q->SetDatabaseName("Data_Base");
    Q_Empresa.SQL().SetText(
        "SELECT /*PRG# 3424*/ CODIGO_EMPRESA, RAZAO_SOCIAL, UF, ENDERECO || ' ' || NUMERO \"Filial\", CIDADE, "
        "CIDADE || '-' || CEP \"Endereço\", FONE FAX, CGC, INSCRICAO_ESTADUAL FROM ORVEX_FIS.EMPRESA "
        "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    Q_Entidade.SQL().SetText(
        "SELECT /*PRG# 3424*/ ID_ENTIDADE, NOME, CPF_CNPJ, ENDERECO || ' ' || NUMERO ENDERECO FROM ORVEX_VEN.ENTIDADE "
        "WHERE CODIGO_ENTIDADE = :CODIGO_ENTIDADE");
    MontaRelatorio(relatorio);
}

TCF_RFaturamentoEntrada::~TCF_RFaturamentoEntrada() = default;

std::string TCF_RFaturamentoEntrada::DiaExtenso(int Dia) { return notas::DiaExtenso(Dia); }

std::string TCF_RFaturamentoEntrada::MesSql(const std::string& data) {
    return "DECODE(TO_CHAR(" + data +
           ", 'MM'), '01', 'JANEIRO', '02', 'FEVEREIRO', '03', 'MARÇO', '04', 'ABRIL', '05', 'MAIO', '06', 'JUNHO', "
           "'07', 'JULHO', '08', 'AGOSTO', '09', 'SETEMBRO', '10', 'OUTUBRO', '11', 'NOVEMBRO', '12', 'DEZEMBRO')";
}

std::string TCF_RFaturamentoEntrada::DataPorExtensoSql(const std::string& data) {
    return "TO_CHAR(" + data + ", 'DD') || ' de ' || " + MesSql(data) + " || ' de ' || TO_CHAR(" + data + ", 'YYYY')";
}

std::string TCF_RFaturamentoEntrada::ColunasVencimentoSql(const std::string& data) {
    return "TO_CHAR(" + data + ", 'DD/MM/YYYY') DATA, " + DataPorExtensoSql(data) + " \"Vencimento\", " + MesSql(data) +
           " || ' de ' || TO_CHAR(" + data + ", 'YYYY') \"Mes Ano Vencimento\", TO_CHAR(" + data + ", 'DD') \"Dia\"";
}

void TCF_RFaturamentoEntrada::EmitentePadrao() {
    const core::Variant padrao = cf_r_faturamento_entrada::EmitenteConfigurado();
    if (padrao.IsNull() || padrao.AsFloat() == 0) return;
    NumEdit1->SetText(core::text::FormatFloat("0", padrao.AsFloat()));
    NumEdit1Exit(NumEdit1);
}

void TCF_RFaturamentoEntrada::SpeedButton2Click(ui::Component*) {
    if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
    const core::Variant tipo = cf_r_faturamento_entrada::TipoEmitente();
    const core::Variant v = F_PesquisaGlobal5->Open(
        "SELECT DISTINCT E.CODIGO_ENTIDADE \"Entidade\", E.NOME \"Nome\", E.CPF_CNPJ FROM ORVEX_VEN.ENTIDADE E, "
        "ORVEX_VEN.RELACIONAMENTO_ENTIDADE R WHERE R.ID_ENTIDADE = E.ID_ENTIDADE AND R.ID_TIPO_ENTIDADE = " +
            core::text::FormatFloat("0", tipo.IsNull() ? 0 : tipo.AsFloat()),
        1, 2, 3, pgWordSearch, "");
    if (v.IsNull()) return;
    NumEdit1->SetText(v.AsString());
    NumEdit1Exit(NumEdit1);
}

void TCF_RFaturamentoEntrada::NumEdit1KeyDown(ui::Component*, ui::Word& Key, ui::ShiftState) {
    if (Key == ui::VK_F3) SpeedButton2Click(SpeedButton2);
}

void TCF_RFaturamentoEntrada::NumEdit1Exit(ui::Component*) {
    const std::string texto = core::text::Trim(NumEdit1->Text());
    double codigo = 0;
    if (!core::text::TryStrToFloat(texto, codigo)) codigo = 0;
    emitenteValido = false;
    if (codigo == 0) {
        Label2->SetCaption("");
        return;
    }
    Q_Entidade.Close();
    Q_Entidade.ParamByName("CODIGO_ENTIDADE").SetValue(cf_r_faturamento_entrada::V(codigo));
    Q_Entidade.Open();
    const bool relacionado =
        !Q_Entidade.IsEmpty() &&
        faturamento::Numero("SELECT COUNT(*) FROM ORVEX_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = :E "
                            "AND ID_TIPO_ENTIDADE = :T",
                            {{"E", Q_Entidade.FieldByName("ID_ENTIDADE").Value()}, {"T", cf_r_faturamento_entrada::TipoEmitente()}}) > 0;
    if (!relacionado) {
        ui::MessageDlg("O Código selecionado não é um funcionário válido! ", ui::MsgDlgType::mtInformation, ui::mbOK,
                       &ModuleApplication());
        if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
        Label2->SetCaption("");
        return;
    }
    emitenteValido = true;
    Label2->SetCaption(Q_Entidade.FieldByName("NOME").AsString());
}

// Each payment line fills one page: the note above the cut line, its copy below.
void TCF_RFaturamentoEntrada::MontaRelatorio(const std::string& nome) {
    relatorio_ = std::make_unique<print::Report>(nome);
    print::Report& r = *relatorio_;
    r.SetReportTitle("Nota Promissória");
    r.SetDataSet(&Q_AcertoFormaPagamento);
    print::PageSetup& p = r.Page();
    p.paperSize = print::PaperSize::A4;
    p.leftMargin = p.topMargin = p.rightMargin = p.bottomMargin = 6.35;
    print::ReportBand& b = r.Band(print::BandType::Detail);
    b.SetHeight(297 - 2 * 6.35 - 1);
    db::DataSet& q = Q_AcertoFormaPagamento;
    for (int via = 1; via <= 2; ++via) {
        const std::string n = std::to_string(via);
        const double y = via == 1 ? 0 : 142;
        cf_r_faturamento_entrada::Texto(b, "lblTitulo" + n, "Nota Promissória ", 5, y + 4, 60, 8).Font().size = 16;
        cf_r_faturamento_entrada::Texto(b, "lblNumero" + n, "Número", 120, y + 4, 20);
        cf_r_faturamento_entrada::Texto(b, "txtNumero" + n, "", 142, y + 4, 50);
        cf_r_faturamento_entrada::Caixa(b, "shpNumero" + n, print::ShapeKind::Rectangle, 141, y + 3, 52, 7);
        cf_r_faturamento_entrada::Texto(b, "lblVencimento" + n, "Vencimento", 5, y + 16, 25);
        cf_r_faturamento_entrada::Campo(b, q, "dbVencimento" + n, "Vencimento", 31, y + 16, 80);
        cf_r_faturamento_entrada::Texto(b, "lblRS" + n, "R$", 135, y + 16, 8);
        cf_r_faturamento_entrada::Texto(b, "txtValor" + n, "", 143, y + 16, 50).SetAlignment(print::Alignment::Right);
        cf_r_faturamento_entrada::Texto(b, "lblAos" + n, "Aos", 5, y + 28, 8);
        cf_r_faturamento_entrada::Texto(b, "txtDia" + n, "", 14, y + 28, 110);
        cf_r_faturamento_entrada::Texto(b, "lblPagarei" + n, "pagarei ", 125, y + 28, 16);
        cf_r_faturamento_entrada::Texto(b, "lblVia" + n, "por esta única via de ", 5, y + 35, 40);
        cf_r_faturamento_entrada::Texto(b, "lblNota" + n, "NOTA PROMISSÓRIA ", 46, y + 35, 45).Font().bold = true;
        cf_r_faturamento_entrada::Texto(b, "lblA" + n, "a", 5, y + 43, 4);
        cf_r_faturamento_entrada::Campo(b, q, "dbNome" + n, "NOME", 10, y + 43, 110);
        cf_r_faturamento_entrada::Texto(b, "lblCnpj" + n, "CNPJ/CPF Nº ", 122, y + 43, 25);
        cf_r_faturamento_entrada::Campo(b, q, "dbCpfCnpj" + n, "CPF_CNPJ", 148, y + 43, 45);
        cf_r_faturamento_entrada::Texto(b, "lblQuantia" + n, "ou à sua ordem, a quantia de ", 5, y + 51, 55);
        auto& extenso = cf_r_faturamento_entrada::Texto(b, "txtExtenso" + n, "", 61, y + 51, 132, 10);
        extenso.Font().bold = true;
        extenso.SetWordWrap(true);
        cf_r_faturamento_entrada::Texto(b, "lblMoeda" + n, "em moeda corrente deste País.", 5, y + 63, 70);
        cf_r_faturamento_entrada::Texto(b, "lblPagavel" + n, "Pagável em", 5, y + 71, 22);
        cf_r_faturamento_entrada::Campo(b, Q_Empresa, "dbCidade" + n, "CIDADE", 28, y + 71, 80);
        cf_r_faturamento_entrada::Caixa(b, "shpEmitente" + n, print::ShapeKind::Rectangle, 4, y + 80, 110, 26);
        cf_r_faturamento_entrada::Texto(b, "lblEmitente" + n, "Emitente", 6, y + 82, 20);
        cf_r_faturamento_entrada::Texto(b, "txtEmitente" + n, "", 28, y + 82, 84);
        cf_r_faturamento_entrada::Texto(b, "lblCpfEmitente" + n, "CPF/CNPJ", 6, y + 90, 20);
        cf_r_faturamento_entrada::Texto(b, "txtCpfEmitente" + n, "", 28, y + 90, 84);
        cf_r_faturamento_entrada::Texto(b, "lblEndereco" + n, "Endereço", 6, y + 98, 20);
        cf_r_faturamento_entrada::Texto(b, "txtEndereco" + n, "", 28, y + 98, 84);
        cf_r_faturamento_entrada::Caixa(b, "shpAssinatura" + n, print::ShapeKind::Rectangle, 118, y + 80, 78, 26);
        cf_r_faturamento_entrada::Texto(b, "lblLocal" + n, "", 120, y + 82, 20);
        cf_r_faturamento_entrada::Campo(b, q, "dbEmissao" + n, "Emissão", 141, y + 82, 54);
        cf_r_faturamento_entrada::Caixa(b, "shpLinha" + n, print::ShapeKind::HorLine, 122, y + 100, 70, 1);
        cf_r_faturamento_entrada::Texto(b, "lblCopia" + n, via == 1 ? "1ª Via" : "2ª Via", 5, y + 110, 20);
    }
    cf_r_faturamento_entrada::Caixa(b, "shpCorte", print::ShapeKind::HorLine, 0, 138, 197, 1);
    auto& copia = cf_r_faturamento_entrada::Texto(b, "lblCopiaGrande", "Cópia", 40, 160, 120, 30);
    copia.Font().size = 72;
    copia.Font().bold = copia.Font().italic = true;
    b.BeforePrint = [this](print::ReportBand& banda, bool&) {
        db::Query& l = Q_AcertoFormaPagamento;
        core::Extenso extenso;
        extenso.SetValor(l.FieldByName("VALOR").AsFloat());
        const std::string dia = DiaExtenso(static_cast<int>(l.FieldByName("Dia").AsFloat())) +
                                " dia(s) do mes de " + l.FieldByName("Mes Ano Vencimento").AsString();
        const std::string valor = core::text::FormatFloat("#,0.00;-#,0.00", l.FieldByName("VALOR").AsFloat());
        const std::string palavras = "(" + core::text::UpperCase(extenso.Texto()) + ")";
        // the emitter printed is the one accepted last; none when the code was refused
        const bool comEmitente = emitenteValido && Q_Entidade.Active() && !Q_Entidade.IsEmpty();
        const std::string local = Local();
        auto emitente = [&](const char* c) { return comEmitente ? Q_Entidade.FieldByName(c).AsString() : std::string(); };
        for (const std::string n : {"1", "2"}) {
            const std::pair<const char*, std::string> textos[] = {
                {"txtNumero", "Não Negociável"},       {"txtDia", dia},
                {"txtValor", valor},                   {"txtExtenso", palavras},
                {"txtEmitente", emitente("NOME")},     {"txtCpfEmitente", emitente("CPF_CNPJ")},
                {"txtEndereco", emitente("ENDERECO")}, {"lblLocal", local}};
            for (const auto& [nome, texto] : textos)
                if (auto* e = dynamic_cast<print::ReportLabel*>(banda.FindElement(nome + n))) e->SetCaption(texto);
        }
    };
}

print::Document TCF_RFaturamentoEntrada::Documento() {
    AbreDados();
    Q_AcertoFormaPagamento.FieldByName("VALOR").SetDisplayFormat("##,###,##0.00");
    Q_AcertoFormaPagamento.First();
    return relatorio_->Prepare();
}

void TCF_RFaturamentoEntrada::B_ImprimeClick(ui::Component* Sender) {
    if (Sender == B_Imprime && !PrintDialog1->Execute()) return;
    const print::Document documento = Documento();
    if (Sender == B_Imprime) {
        print::PrintDocument(documento);
        return;
    }
    ui::Owned<TF_Preview> viewer(ui::Create<TF_Preview>(this));
    viewer->Execute(documento);
}
