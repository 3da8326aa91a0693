#include "transport/CartaFrete.h"

#include <vector>

#include "framework/Consultas.h"
#include "transport/GravacaoImediata.h"
#include "framework/EstadoModulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Report.h"
#include "platform/ui/Application.h"
#include "platform/ui/Interaction.h"

namespace transporte {

namespace carta_frete {

constexpr int kChaveSelecionados = 1;
constexpr int kChaveImpressas = 5;
constexpr int kChaveNaoImpressas = 6;

// The taker's columns come from the party of its role on the CT-e (0 sender, 1 expeditor,
// 2 receiver, 3 addressee, 4 another taker): the letter's alias and each role's column.
struct ColunaTomador {
    const char* alias;
    const char* porPapel[5];
};
constexpr ColunaTomador kTomador[] = {
    {"TOMADOR_NOME", {"REMETENTE_RAZAO_SOCIAL", "EXPEDIDOR_RAZAO_SOCIAL", "RECEBEDOR_RAZAO_SOCIAL",
                      "DESTINATARIO_RAZAO_SOCIAL", "TOMADOR_RAZAO_SOCIAL"}},
    {"TOMADOR_FANTASIA", {"REMETENTE_NOME_FANTASIA", "NULL", "NULL", "NULL", "TOMADOR_NOME_FANTASIA"}},
    {"TOMADOR_CNPJ", {"REMETENTE_CNPJ", "EXPEDIDOR_CNPJ", "RECEBEDOR_CNPJ", "DESTINATARIO_CNPJ", "TOMADOR_CNPJ"}},
    {"TOMADOR_IE", {"REMETENTE_INSCRICAO_ESTADUAL", "EXPEDIDOR_INSCRICAO_ESTADUAL", "RECEBEDOR_INSCRICAO_ESTADUAL",
                    "DESTINATARIO_INSCRI_ESTADUAL", "TOMADOR_INSCRICAO_ESTADUAL"}},
    {"TOMADOR_LOGRADOURO", {"REMETENTE_LOGRADOURO", "EXPEDIDOR_ENDERECO", "RECEBEDOR_ENDERECO",
                            "DESTINATARIO_LOGRADOURO", "TOMADOR_LOGRADOURO"}},
    {"TOMADOR_NUMERO", {"REMETENTE_NUMERO", "EXPEDIDOR_NUMERO", "RECEBEDOR_NUMERO", "DESTINATARIO_NUMERO", "TOMADOR_NUMERO"}},
    {"TOMADOR_CEP", {"REMETENTE_CEP", "EXPEDIDOR_CEP", "RECEBEDOR_CEP", "DESTINATARIO_CEP", "TOMADOR_CEP"}},
    {"TOMADOR_CIDADE", {"REMETENTE_CIDADE", "EXPEDIDOR_CIDADE", "RECEBEDOR_CIDADE", "DESTINATARIO_CIDADE", "TOMADOR_CIDADE"}},
    {"TOMADOR_UF", {"REMETENTE_UF", "EXPEDIDOR_UF", "RECEBEDOR_UF", "DESTINATARIO_UF", "TOMADOR_UF"}},
};

std::string ColunasTomador() {
    std::string sql;
    auto porPapel = [](const ColunaTomador& c) {
        std::string d = "DECODE(C.TOMADOR_PAPEL";
        for (int papel = 0; papel < 5; ++papel)
            d += ", " + std::to_string(papel) + ", " + (std::string(c.porPapel[papel]) == "NULL" ? "NULL" : "C." + std::string(c.porPapel[papel]));
        return d + ")";
    };
    for (const ColunaTomador& c : kTomador) sql += " " + porPapel(c) + " " + c.alias + ",";
    const ColunaTomador& logradouro = kTomador[4];
    const ColunaTomador& numero = kTomador[5];
    sql += " " + porPapel(logradouro) + " || ' - ' || " + porPapel(numero) + " TOMADOR_LOGRADOURO_COMPLETO,";
    return sql;
}

// What the CT-e carries, its first driver and the parties at either end of the trip.
const char* const kColunasCarga =
    "       C.TOMADOR_PAPEL,"
    "       (SELECT M.NOME FROM ORVEX_FIS.CTE_MOTORISTA M WHERE M.ID_CTE = C.ID_CTE AND M.ID_CTE_MOTORISTA ="
    "               (SELECT MIN(M2.ID_CTE_MOTORISTA) FROM ORVEX_FIS.CTE_MOTORISTA M2 WHERE M2.ID_CTE = C.ID_CTE)) MOTORISTA_NOME,"
    "       (SELECT M.CPF FROM ORVEX_FIS.CTE_MOTORISTA M WHERE M.ID_CTE = C.ID_CTE AND M.ID_CTE_MOTORISTA ="
    "               (SELECT MIN(M2.ID_CTE_MOTORISTA) FROM ORVEX_FIS.CTE_MOTORISTA M2 WHERE M2.ID_CTE = C.ID_CTE)) MOTORISTA_CPF,"
    "       C.EXPEDIDOR_RAZAO_SOCIAL || ' - ' || C.EXPEDIDOR_ENDERECO EXPEDIDOR,"
    "       C.RECEBEDOR_RAZAO_SOCIAL || ' - ' || C.RECEBEDOR_ENDERECO RECEBEDOR,"
    "       C.PRODUTO_PREDOMINANTE, C.VALOR_TOTAL_CARGA, C.VALOR_PRESTACAO_SERVICO_TOTAL,"
    "       (SELECT LISTAGG(CA.QUANTIDADE || ' ' || CA.TIPO_MEDIDA, ', ') WITHIN GROUP (ORDER BY CA.ID_CTE_CARGA)"
    "          FROM ORVEX_FIS.CTE_CARGA CA WHERE CA.ID_CTE = C.ID_CTE) QUANTIDADE,"
    "       (SELECT LISTAGG(NVL(D.NUMERO, SUBSTR(D.NFE_CHAVE_ACESSO, 26, 9)), ',') WITHIN GROUP (ORDER BY D.ID_CTE_DOCUMENTO)"
    "          FROM ORVEX_FIS.CTE_DOCUMENTO D WHERE D.ID_CTE = C.ID_CTE) NOTA_FISCAL,";

// The letters of the selected CT-e under one more key.
std::string SqlCartas(int chave) {
    const std::string k = std::to_string(chave);
    return "SELECT CF.SEQUENCIAL_CARTA_FRETE, C.ID_CTE, C.EMITENTE_ID_ENTIDADE, C.SERIE, C.NUMERO_DOCUMENTO, C.CHAVE_ACESSO, C.DATA_EMISSAO,"
           + ColunasTomador() + kColunasCarga +
           "       TO_NUMBER(LPAD(TO_CHAR(C.SERIE) || TO_CHAR(C.NUMERO_DOCUMENTO), 13, '0')) NUMERO_CARTA_FRETE,"
           "       VP.ID_CTE_VIAGEM, VP.REGISTRO_CIOT, CF.TOTAL_SUBCONTRATACAO,"
           "       NVL(VP.CARTA_FRETE_SEGURO_VALOR, 0) VALOR_SEGURO, NVL(VP.CARTA_FRETE_PEDAGIO_VALOR, 0) VALOR_PEDAGIO,"
           "       NVL(VP.VALOR_INSS_SUBCONTRATADO, 0) VALOR_INSS, NVL(VP.VALOR_SEST_SENAT_SUBCONTRATADO, 0) VALOR_SISTSENAT,"
           "       NVL(VP.VALOR_IRRF_SUBCONTRATADO, 0) VALOR_IRRF,"
           "       (SELECT MIN(F.NOME) FROM ORVEX_RH.FUNCIONARIO F WHERE F.USERNAME = USER) FUNCINARIO,"
           "       E.RAZAO_SOCIAL EMITENTE_NOME, E.NOME_FANTASIA EMITENTE_FANTASIA, E.CGC EMITENTE_CNPJ,"
           "       E.INSCRICAO_ESTADUAL EMITENTE_IE, E.ENDERECO EMITENTE_LOGRADOURO, E.NUMERO EMITENTE_NUMERO,"
           "       E.ENDERECO || ' - ' || E.NUMERO EMITENTE_LOGRADOURO_COMPLETO, E.CEP EMITENTE_CEP,"
           "       E.CIDADE EMITENTE_CIDADE, E.UF EMITENTE_UF,"
           "       E.CEP || ' - ' || E.CIDADE || ' - ' || E.NUMERO EMITENTE_CEP_COMPLETO,"
           "       CF.VALOR_SUBCONTRATACAO VALOR_COMBINADO, CF.QUANTIDADE_ENTREGUE, CF.PERCENTUAL_TOLERANCIA,"
           "       CF.TIPO_TOLERANCIA, NVL(CF.OUTROS_DESCONTOS, 0) OUTROS_DESCONTOS,"
           // the other discounts are printed, not subtracted
           "       NVL(CF.TOTAL_SUBCONTRATACAO, 0) - NVL(VP.VALOR_INSS_SUBCONTRATADO, 0)"
           "         - NVL(VP.VALOR_SEST_SENAT_SUBCONTRATADO, 0) - NVL(VP.CARTA_FRETE_PEDAGIO_VALOR, 0)"
           "         - NVL(VP.VALOR_IRRF_SUBCONTRATADO, 0) - NVL(VP.CARTA_FRETE_SEGURO_VALOR, 0) SALDO_RECEBER"
           "  FROM ORVEX_FIS.CTE_CARTA_FRETE CF, ORVEX_FIS.CTE C, ORVEX_FIS.CTE_VIAGEM_PEDIDO VP, ORVEX_FIS.EMPRESA E"
           " WHERE C.ID_CTE = CF.ID_CTE AND VP.ID_CTE_VIAGEM_PEDIDO(+) = C.ID_CTE_VIAGEM_PEDIDO AND E.CODIGO_EMPRESA(+) = C.CODIGO_EMPRESA"
           "   AND C.ID_CTE IN (SELECT K.NUMERO FROM ORVEX.CLAUSULA_IN K WHERE K.CHAVE = " + std::to_string(kChaveSelecionados) + ")"
           "   AND C.ID_CTE IN (SELECT K.NUMERO FROM ORVEX.CLAUSULA_IN K WHERE K.CHAVE = " + k + ")"
           " ORDER BY C.NUMERO_DOCUMENTO, CF.SEQUENCIAL_CARTA_FRETE";
}

std::unique_ptr<db::Query> NovaConsulta(const std::string& sql) {
    auto q = std::make_unique<db::Query>();
    q->SetDatabaseName("Data_Base");
    q->SQL().Add(sql);
    return q;
}

// One copy of the letter: its part title, warning, draft mark, the issuer's header and values.
constexpr const char* kTitulos[] = {"ppLabel153", "ppLabel218", "ppLabel278"};
constexpr const char* kTextosTitulos[] = {"ADIANTAMENTO DE FRETE", "MOTORISTA", "RODOVIARIO DE BENS"};
constexpr double kAlturaVia = 90;

struct CampoVia {
    const char* nome;
    const char* rotulo;
    const char* campo;
    double x, y, largura;
};
constexpr CampoVia kCabecalho[] = {
    {"ppDBEmitenteNome", "", "EMITENTE_NOME", 40, 10, 120},
    {"ppDBEmitenteCnpj", "CNPJ:", "EMITENTE_CNPJ", 40, 15, 55},
    {"ppDBEmitenteIE", "Insc. Estadual:", "EMITENTE_IE", 125, 15, 55},
    {"ppDBEmitenteEndereco", "Endereço:", "EMITENTE_LOGRADOURO_COMPLETO", 40, 20, 140},
    {"ppDBEmitenteCep", "CEP:", "EMITENTE_CEP_COMPLETO", 40, 25, 140},
};
constexpr CampoVia kValores[] = {
    {"ppDBNumero", "Carta Frete Nº", "NUMERO_CARTA_FRETE", 0, 32, 45},
    {"ppDBCte", "CT-e", "NUMERO_DOCUMENTO", 65, 32, 30},
    {"ppDBEmissao", "Emissão", "DATA_EMISSAO", 120, 32, 40},
    {"ppDBCombinado", "Valor Combinado", "VALOR_COMBINADO", 0, 40, 30},
    {"ppDBTotal", "Total Subcontratação", "TOTAL_SUBCONTRATACAO", 65, 40, 30},
    {"ppDBSeguro", "Seguro", "VALOR_SEGURO", 120, 40, 30},
    {"ppDBPedagio", "Pedágio", "VALOR_PEDAGIO", 0, 48, 30},
    {"ppDBInss", "INSS", "VALOR_INSS", 65, 48, 30},
    {"ppDBSestSenat", "SEST/SENAT", "VALOR_SISTSENAT", 120, 48, 30},
    {"ppDBIrrf", "IRRF", "VALOR_IRRF", 0, 56, 30},
    {"ppDBOutros", "Outros Descontos", "OUTROS_DESCONTOS", 65, 56, 30},
    {"ppDBSaldo", "Saldo a Receber", "SALDO_RECEBER", 120, 56, 30},
    {"ppDBCiot", "Registro CIOT", "REGISTRO_CIOT", 0, 64, 60},
    {"ppDBFuncionario", "Emitido por", "FUNCINARIO", 65, 64, 90},
    {"ppDBTomador", "Tomador", "TOMADOR_NOME", 0, 70, 60},
    {"ppDBMotorista", "Motorista", "MOTORISTA_NOME", 65, 70, 50},
    {"ppDBNotas", "Notas Fiscais", "NOTA_FISCAL", 120, 70, 34},
};

std::string Via(const char* nome, int via) { return std::string(nome) + std::to_string(via); }

void Campo(print::ReportBand& banda, const CampoVia& c, int via, double topo) {
    if (*c.rotulo) {
        auto& rotulo = banda.Add<print::ReportLabel>(Via(c.nome, via) + "Rotulo");
        rotulo.SetBounds(c.x, topo + c.y, 35, 4);
        rotulo.SetCaption(c.rotulo);
        rotulo.Font().size = 7;
    }
    auto& valor = banda.Add<print::ReportDBText>(Via(c.nome, via));
    valor.SetBounds(*c.rotulo ? c.x + 36 : c.x, topo + c.y, c.largura, 4);
    valor.SetDataField(c.campo);
}

void MontaVia(print::ReportBand& banda, int via) {
    const double topo = (via - 1) * kAlturaVia;
    auto& titulo = banda.Add<print::ReportLabel>(kTitulos[via - 1]);
    titulo.SetBounds(0, topo, 190, 6);
    titulo.SetCaption(kTextosTitulos[via - 1]);
    titulo.SetAlignment(print::Alignment::Center);
    titulo.Font().bold = true;
    for (const auto& c : kCabecalho) Campo(banda, c, via, topo);
    for (const auto& c : kValores) Campo(banda, c, via, topo);
    auto& aviso = banda.Add<print::ReportLabel>(Via("ppMemo", via));
    aviso.SetBounds(0, topo + 76, 190, 14);
    aviso.SetWordWrap(true);
    aviso.Font().bold = true;
    auto& marca = banda.Add<print::ReportLabel>(Via("ppLblSemValor", via));
    marca.SetBounds(40, topo + 40, 110, 20);
    marca.SetCaption("Sem Valor");
    marca.SetAlignment(print::Alignment::Center);
    marca.Font().size = 40;
    marca.Font().bold = true;
    marca.SetEnabled(false);
}

std::unique_ptr<print::Report> MontaRelatorio() {
    auto r = std::make_unique<print::Report>("ppCartaFrete");
    r->Page().paperSize = print::PaperSize::A4;
    r->SetPrintIfEmpty(false);
    print::ReportBand& detalhe = r->Band(print::BandType::Detail);
    detalhe.SetHeight(3 * kAlturaVia + 6);
    detalhe.SetForceNewPage(true);
    auto& contrato = detalhe.Add<print::ReportLabel>("pplblcontrato");
    contrato.SetBounds(0, 3 * kAlturaVia, 190, 6);
    contrato.SetAlignment(print::Alignment::Center);
    contrato.Font().bold = true;
    for (int via = 1; via <= 3; ++via) MontaVia(detalhe, via);
    return r;
}

std::string Linhas(std::initializer_list<const char*> linhas) {
    std::string texto;
    for (const char* l : linhas) texto += (texto.empty() ? "" : "\n") + std::string(l);
    return texto;
}

print::ReportLabel& Rotulo(print::Report& r, const std::string& nome) {
    return static_cast<print::ReportLabel&>(*r.FindElement(nome));
}

// The carrier that issued the CT-e asks for its letters without the issuer's header.
bool RetiraCabecalho(const db::DataSet& carta) {
    return notas::Numero(notas::Consulta(
               "SELECT MAX(RETIRAR_CABECALHO_CARTA_FRETE) FROM ORVEX_VEN.PARAMETROS WHERE SEQUENCIAL_TRANSPORTADORA = :EMITENTE",
               {{"EMITENTE", carta.FieldByName("EMITENTE_ID_ENTIDADE").AsVariant()}})) == 1;
}

// The issuer's header of the three copies: logos are not printed here; name, CNPJ, state
// registration, address and CEP with their captions, and the part titles.
void MostraCabecalho(print::Report& r, bool visivel) {
    for (int via = 1; via <= 3; ++via) {
        for (const auto& c : kCabecalho) {
            r.FindElement(Via(c.nome, via))->SetEnabled(visivel);
            if (auto* rotulo = r.FindElement(Via(c.nome, via) + "Rotulo")) rotulo->SetEnabled(visivel);
        }
        r.FindElement(kTitulos[via - 1])->SetEnabled(visivel);
    }
}

bool PodeReimprimir() {
    return !notas::Consulta("SELECT 1 FROM ORVEX_FIS.PARAMETROS_USUARIO_2VIA WHERE USUARIO = :USUARIO",
                            {{"USUARIO", core::Variant(RetornaUsuario())}})
                .IsNull();
}

bool CartaImpressa(double id_cte) {
    return !notas::Consulta(
                "SELECT 1 FROM ORVEX_FIS.CTE_CARTA_FRETE CF, ORVEX_FIS.CTE_CARTA_FRETE_EMISSAO CE"
                " WHERE CF.ID_CTE = :ID_CTE AND CE.ID_CTE_CARTA_FRETE = CF.SEQUENCIAL_CARTA_FRETE",
                {{"ID_CTE", core::Variant(id_cte)}})
                .IsNull();
}


}  // namespace carta_frete

using namespace carta_frete;

CartaFrete::CartaFrete()
    : naoImpressas_(NovaConsulta(SqlCartas(kChaveNaoImpressas))),
      impressas_(NovaConsulta(SqlCartas(kChaveImpressas))),
      relatorio_(MontaRelatorio()) {
    relatorio_->Band(print::BandType::Detail).BeforePrint = [this](print::ReportBand& banda, bool&) {
        ppCartaFreteBeforePrint(banda);
    };
}

CartaFrete::~CartaFrete() = default;

void CartaFrete::MarcasSemValor(bool visiveis) {
    for (int via = 1; via <= 3; ++via) Rotulo(*relatorio_, Via("ppLblSemValor", via)).SetEnabled(visiveis);
}

// Each letter's own registration decides its texts.
void CartaFrete::ppCartaFreteBeforePrint(print::ReportBand&) {
    db::DataSet* carta = relatorio_->BandDataSet();
    const std::string ciot = carta ? core::text::Trim(carta->FieldByName("REGISTRO_CIOT").AsString()) : "";
    print::Report& r = *relatorio_;
    // with the header taken off, a letter with CIOT keeps it and one without loses it; the
    // title goes either way
    const bool retira = carta && RetiraCabecalho(*carta);
    MostraCabecalho(r, !retira || !ciot.empty());
    Rotulo(r, "pplblcontrato").SetEnabled(!retira);
    for (int via = 1; via <= 3; ++via) Rotulo(r, Via("ppMemo", via)).SetCaption("");
    if (!ciot.empty()) {
        const std::string aviso = "A T E N Ç Ã O\nNÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS\nREGISTRO NO CIOT: " + ciot;
        for (int via = 1; via <= 3; ++via) Rotulo(r, Via("ppMemo", via)).SetCaption(aviso);
        Rotulo(r, "pplblcontrato").SetCaption("CONTRATO DE TRANSPORTES");
        Rotulo(r, "ppLabel278").SetCaption("RODOVIÁRIO DE BENS");
        return;
    }
    Rotulo(r, "ppMemo3").SetCaption(
        Linhas({"A T E N Ç Ã O", "VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS", "EM ATÉ 10 DIAS DA EMISSÃO"}));
    Rotulo(r, "pplblcontrato").SetCaption("CARTA FRETE");
    Rotulo(r, "ppMemo1").SetCaption(Linhas(
        {"A T E N Ç Ã O", "NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,", "PLACA E DADOS DO MOTORISTA"}));
    Rotulo(r, "ppLabel278").SetCaption("");
    Rotulo(r, "ppMemo2").SetCaption(Linhas({"A T E N Ç Ã O", "NÃO VALE PARA RECEBIMENTO DE FRETE"}));
}

void CartaFrete::Imprime(db::Query& cartas, bool imprimir) {
    relatorio_->SetDataSet(&cartas);
    if (Saida) Saida(*relatorio_, imprimir);
}

void CartaFrete::registrarEmissaoCartaFrete(double sequencial_carta_frete) {
    ExecutaGravando(
        "INSERT INTO ORVEX_FIS.CTE_CARTA_FRETE_EMISSAO (ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE, USUARIO, DATA)"
        " VALUES (ORVEX_FIS.SQ_CTE_CARTA_FRETE_EMISSAO.NEXTVAL, :CARTA, :USUARIO, :DATA)",
        {{"CARTA", core::Variant(sequencial_carta_frete)}, {"USUARIO", core::Variant(RetornaUsuario())},
         {"DATA", core::Variant(DataServidor())}});
}

void CartaFrete::imprimeCartaFrete(db::DataSet& selecao, bool imprimir) {
    LimpaClausulaIn(kChaveImpressas);
    LimpaClausulaIn(kChaveNaoImpressas);
    if (selecao.IsEmpty()) {
        ui::MessageDlg("Nenhum Documento Selecionado para ser Impresso!", ui::MsgDlgType::mtWarning, ui::mbOK);
        throw core::Abort();
    }
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const double id = selecao.FieldByName("ID_CTE").AsFloat();
        if (selecao.FieldByName("SITUACAO").AsString() != "A" && selecao.FieldByName("FORMA_EMISSAO").AsFloat() == 1) {
            ui::MessageDlg("O CT-e " + selecao.FieldByName("NUMERO_DOCUMENTO").AsString() +
                               " Não esta com situação Autorizada! Por favor Verifique.",
                           ui::MsgDlgType::mtWarning, ui::mbOK);
            continue;
        }
        InsereClausulaIn(CartaImpressa(id) ? kChaveImpressas : kChaveNaoImpressas, core::Variant(id));
    }
    impressas_->Close();
    impressas_->Open();
    naoImpressas_->Close();
    naoImpressas_->Open();
    if (!naoImpressas_->IsEmpty()) {
        for (naoImpressas_->First(); !naoImpressas_->Eof(); naoImpressas_->Next())
            registrarEmissaoCartaFrete(naoImpressas_->FieldByName("SEQUENCIAL_CARTA_FRETE").AsFloat());
        MarcasSemValor(false);
        Imprime(*naoImpressas_, imprimir);
    }
    if (!impressas_->IsEmpty()) reimprimirCartaFrete(imprimir);
}

void CartaFrete::reimprimirCartaFrete(bool imprimir) {
    if (!PodeReimprimir()) {
        MarcasSemValor(true);
        imprimirRelatorioCartaFrete(imprimir);
        return;
    }
    std::string numeros;
    for (impressas_->First(); !impressas_->Eof(); impressas_->Next())
        numeros += (numeros.empty() ? "" : ", ") +
                   core::text::FormatFloat("#0", impressas_->FieldByName("NUMERO_CARTA_FRETE").AsFloat());
    ui::MessageRequest pergunta;
    pergunta.caption = "Reimpressão de Carta frete";
    pergunta.text = "Carta Frete  Nº [" + numeros + "] já impressa.\rDeseja reimprimir?";
    pergunta.icon = ui::MessageIcon::Question;
    pergunta.buttons = {ui::mrYes, ui::mrNo};
    pergunta.defaultButton = ui::mrYes;
    ui::CheckBoxRequest rascunho{"Modo Rascunho.", true, 8, 100, 300};
    if (ModuleApplication().FindInteraction()->MessageBoxWithCheck(pergunta, rascunho) != ui::mrYes) return;
    if (rascunho.checked) {
        MarcasSemValor(true);
    } else {
        MarcasSemValor(false);
        for (impressas_->First(); !impressas_->Eof(); impressas_->Next())
            registrarEmissaoCartaFrete(impressas_->FieldByName("SEQUENCIAL_CARTA_FRETE").AsFloat());
    }
    imprimirRelatorioCartaFrete(imprimir);
}

void CartaFrete::imprimirRelatorioCartaFrete(bool imprimir) { Imprime(*impressas_, imprimir); }

void CartaFrete::geraNotaEntradaCartaFrete() {
    auto gera = [](const core::Variant& id) {
        ExecutaGravando("BEGIN ORVEX_FIS.PKG_CTE.gerar_nota_entrada_carta_frete(:ID_CTE); END;", {{"ID_CTE", id}});
    };
    if (naoImpressas_->Active())
        for (naoImpressas_->First(); !naoImpressas_->Eof(); naoImpressas_->Next())
            gera(naoImpressas_->FieldByName("ID_CTE").AsVariant());
    if (!impressas_->Active()) return;
    for (impressas_->First(); !impressas_->Eof(); impressas_->Next()) {
        const core::Variant nota = notas::Consulta(
            "SELECT 1 FROM ORVEX_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_CARTA_FRETE = :CARTA",
            {{"CARTA", impressas_->FieldByName("SEQUENCIAL_CARTA_FRETE").AsVariant()}});
        if (nota.IsNull()) gera(impressas_->FieldByName("ID_CTE").AsVariant());
    }
}

CartaFrete& CartasFreteDoModulo() {
    static CartaFrete cartas;
    return cartas;
}

}  // namespace transporte
