#include "finance/slips/emissao/HomologacaoBoleto.h"

#include <array>
#include <vector>

#include "finance/slips/emissao/Consulta.h"
#include "finance/slips/emissao/Rel_DivergenciaHomologacao.h"
#include "framework/Funcoes.h"
#include "framework/Modulo.h"
#include "framework/ORVEX.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace boleto {

namespace homologacao_boleto {

// Column of the title row, or the piece taken from elsewhere (empty column), and its label.
struct Peca {
    const char* coluna;
    const char* rotulo;
};

const std::array<Peca, 58> kPecas = {{
    {"NUMERO_DOCUMENTO_BOLETO", "Número Documento"},
    {"IMPRESSAO_VENCIMENTO_FAT", "Impressão Vencimento"},
    {"COMPLEMENTO_CEDENTE", "Complemento Cedente"},
    {"VALOR_MINIMO_BOLETO", "Valor Mínimo Boleto"},
    {"NAO_EMITE_BOLETO_FATURAMENTO", "Não Imprimir/Enviar Boleto no Faturamento"},
    {"TAXA_ADICIONAL", "Taxa Adicional"},
    {"PERCENTUAL_MORA_DIARIA", "Mora Diária"},
    {"LOCAL_PAGAMENTO", "Local Pagamento"},
    {"CARTEIRA", "Carteira"},
    {"CARTEIRA_IMPRESSAO", "Carteira Boleto"},
    {"ESPECIE_BOLETO", "Espécie Boleto"},
    {"NOME_CEDENTE", "Nome Cedente"},
    {"IMPRIME_ENDERECO_CEDENTE", "Imprime Endereço Cedente"},
    {"ENDERECO_CEDENTE", "Endereço Cedente"},
    {"IMPRIME_SACADOR_AVALISTA", "Imprime Sacador Avalista"},
    {"USO_BANCO_COBRANCA", "Uso Banco"},
    {"IMPRIME_DIGITO_VERIFICADOR", "Imprime Dígito Verificador"},
    {"NOSSO_NUMERO_REGRA_PADRAO", "Seguir Regra Padrão para o Nosso Número"},
    {"ACEITE_COBRANCA", "Aceite"},
    {"CODIGO_CEDENTE_FORMATADO", "Código Cedente Formatado"},
    {"CODIGO_CEDENTE", "Código Cedente"},
    {"DIGITO_CEDENTE", "Dígito Cedente"},
    {"CODIGO_EMPRESA_BANCO", "Código Empresa Banco"},
    {"IDENTIFICACAO_EMPRESA_COBRANCA", "Identificação Empresa"},
    {"SEQ_CONTA_CORRENTE_DEFAULT", "Sequencial Conta Corrente Default"},
    {"CONTA_CORRENTE_DEFAULT", "Conta Corrente Default"},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "Dígito Conta Corrente Default"},
    {"TIPO_CONTA", "Tipo Conta"},
    {"MULTA", "Multa"},
    {"TIPO_IDENTIFICADOR_BOLETO", "Tipo Identificador Boleto"},
    {"COBRANCA_REGISTRADA", "Cobrança Registrada"},
    {"TIPO_COBRANCA_CARTEIRA", "Tipo Cobrança"},
    {"CIP", "CIP"},
    {"BOLETO_RESPONSABILIDADE", "Responsabilidade Boleto"},
    {"DIAS_PROTESTO", "Dias Protesto"},
    {"CODIGO_CONVENIO_PAGAMENTO", "Convênio Pagamento"},
    {"LINHA_DIGITAVEL_RECIB_PAGADOR", "Imprime Linha Digitável no Recibo do Pagador"},
    {"OPERACAO_DAYCOVAL", "Operação DAYCOVAL"},
    {"CODIGO_CEDENTE_DAYCOVAL", "Código Cedente DAYCOVAL"},
    {"DIGITO_CEDENTE_DAYCOVAL", "Dígito Cedente DAYCOVAL"},
    {"NOME_BENEFICIARIO", "Nome Beneficiário"},
    {"", "Imprime Comprovante Entrega"},
    {"", "Observação"},
    {"", "Posto Agência"},
    {"SEQ_CONTA_CORRESPONDENTE", "Conta Correspondente"},
    {"BANCO_CORRESPONDENTE", "Banco Correspondente"},
    {"", "Agencia Default"},
    {"", "Dígito Agência Default"},
    {"", "Agência Correspondente"},
    {"", "Dígito Agência Correspondente"},
    {"", "Conta Correspondente"},
    {"", "Dígito Conta Correspondente"},
    {"", "Desconto Abatimento Boleto"},
    {"NOSSO_NUMERO_INI", "Início Faixa"},
    {"NOSSO_NUMERO_FIM", "Fim Faixa"},
    {"PREFIXO_BOLETO", "Prefixo/Código Convenio"},
    {"QUANTIDADE_RESTA_MSG", "Quantidade para Aviso"},
    {"FLAG_MENSAGEM", "Exibir Aviso de Término da Faixa"},
}};

struct Homologacao {
    double id = 0;
    std::string homologado, chave, versao;
    double especie = 0, conta = 0, titulo = 0;
};

std::string Valor(const db::DataSet& t, const char* coluna) { return t.FieldByName(coluna).AsString(); }

void Executa(const std::string& sql, const std::vector<std::pair<std::string, core::Variant>>& parametros) {
    auto q = NovaConsulta(sql);
    for (const auto& [nome, valor] : parametros) q->ParamByName(nome).SetValue(valor);
    q->ExecSQL();
}

void GravaDivergencia(const Homologacao& h, const std::string& campo, const std::string& antigo, const std::string& novo) {
    Executa("INSERT INTO ORVEX_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA,"
            " SEQUENCIAL_TITULO_RECEBER, CAMPO_ALTERADO, VALOR_ANTIGO, VALOR_NOVO) VALUES (:C, :E, :T, :CAMPO, :ANTIGO, :NOVO)",
            {{"C", core::Variant(h.conta)}, {"E", core::Variant(h.especie)}, {"T", core::Variant(h.titulo)},
             {"CAMPO", core::Variant(campo)}, {"ANTIGO", core::Variant(antigo)}, {"NOVO", core::Variant(novo)}});
}

// CR and LF removed, empty pieces kept, an empty text gives no piece.
std::vector<std::string> Pecas(const std::string& texto) {
    std::string limpo;
    for (char c : texto)
        if (c != '\r' && c != '\n') limpo += c;
    if (limpo.empty()) return {};
    std::vector<std::string> r;
    size_t inicio = 0;
    for (;;) {
        const size_t barra = limpo.find('|', inicio);
        r.push_back(limpo.substr(inicio, barra == std::string::npos ? std::string::npos : barra - inicio));
        if (barra == std::string::npos) break;
        inicio = barra + 1;
    }
    return r;
}

void ComparaTextoHomologacao(const Homologacao& h, const std::vector<std::string>& antigo, const std::vector<std::string>& novo) {
    if (antigo.size() != novo.size()) {
        GravaDivergencia(h, "ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE",
                         std::to_string(static_cast<long>(antigo.size()) - 1), std::to_string(static_cast<long>(novo.size()) - 1));
        ModuleApplication().MessageBox("Houve Alteração na quantidade de registro que compõem a chave de homologação!",
                                       ".:: Erro ::.", ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    for (size_t i = 0; i < kPecas.size() && i < novo.size(); ++i)
        if (antigo[i] != novo[i]) GravaDivergencia(h, kPecas[i].rotulo, antigo[i], novo[i]);
}

void GravaChaveHomologacao(const Homologacao& h, const std::string& chave) {
    const core::DateTime agora = DataServidor();
    const std::string usuario = RetornaUsuario();
    const std::string versao = core::text::Trim(h.versao);
    const bool numerica = !versao.empty() && versao.find_first_not_of("0123456789") == std::string::npos;
    Executa(std::string("UPDATE ORVEX_FIN.HOMOLOGACAO_BOLETO SET CHAVE_BOLETO = :CHAVE,") +
                (h.homologado.empty() ? " HOMOLOGADO = 0," : "") +
                " DATA_CHAVE_BOLETO = :DATA, USUARIO_CHAVE_BOLETO = :USUARIO, VERSAO_CHAVE_BOLETO = :VERSAO"
                " WHERE ID_HOMOLOGACAO_BOLETO = :ID",
            {{"CHAVE", core::Variant(chave)}, {"DATA", core::Variant(agora)}, {"USUARIO", core::Variant(usuario)},
             {"VERSAO", core::Variant(int64_t{numerica ? std::stoi(versao) : 1})}, {"ID", core::Variant(h.id)}});
    Executa("INSERT INTO ORVEX_FIN.HISTORICO_HOMOLOGACAO (ID_HISTORICO_HOMOLOGACAO, SEQUENCIAL_CONTA_CORRENTE,"
            " ID_ESPECIE_COBRANCA, TIPO, SEQUENCIAL_TITULO_RECEBER, USUARIO, DATA)"
            " VALUES (ORVEX_FIN.SQ_HISTORICO_HOMOLOGACAO.NEXTVAL, :C, :E, 'B', :T, :USUARIO, :DATA)",
            {{"C", core::Variant(h.conta)}, {"E", core::Variant(h.especie)}, {"T", core::Variant(h.titulo)},
             {"USUARIO", core::Variant(usuario)}, {"DATA", core::Variant(agora)}});
}

bool CarregaHomologacaoBoleto(Homologacao& h, double conta, double especie) {
    auto q = NovaConsulta("select id_homologacao_boleto, homologado, chave_boleto, data_chave_boleto, usuario_chave_boleto,"
                          " versao_chave_boleto, id_especie_cobranca, sequencial_conta_corrente"
                          " from ORVEX_FIN.HOMOLOGACAO_BOLETO where id_especie_cobranca = :E and sequencial_conta_corrente = :C");
    q->ParamByName("E").SetAsFloat(especie);
    q->ParamByName("C").SetAsFloat(conta);
    q->Open();
    if (q->IsEmpty() || q->Fields(0).IsNull() || q->Fields(0).AsFloat() == 0) return false;
    h.id = q->Fields(0).AsFloat();
    h.homologado = q->Fields(1).AsString();
    h.chave = q->Fields(2).AsString();
    h.versao = q->Fields(5).AsString();
    h.especie = especie;
    h.conta = conta;
    return true;
}

}  // namespace

std::string MontaTextoHomologacao(const db::DataSet& t, const EntradaHomologacao& e) {
    std::string texto;
    auto junta = [&texto](const std::string& v) { texto += (texto.empty() ? "" : "|") + v; };
    for (size_t i = 0; i < homologacao_boleto::kPecas.size(); ++i) {
        switch (i + 1) {
            case 42: junta(e.imprimeComprovanteEntrega.AsString()); break;
            case 43: junta(e.observacao); break;
            case 44: junta(e.postoAgencia); break;
            case 47: junta(e.dadosAgencia); break;  // six pieces already joined
            case 48: case 49: case 50: case 51: case 52: break;
            case 53: junta(e.descontoAbatimentoBoleto.AsString()); break;
            default: junta(homologacao_boleto::Valor(t, homologacao_boleto::kPecas[i].coluna));
        }
    }
    return texto;
}

void VerificaHomologacaoBoleto(const db::DataSet& t, const EntradaHomologacao& e) {
    if (t.IsEmpty()) return;
    homologacao_boleto::Executa("DELETE FROM ORVEX_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO", {});
    const core::Variant correspondente = t.FieldByName("SEQ_CONTA_CORRESPONDENTE").AsVariant();
    const double conta = (correspondente.IsNull() ? t.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT").AsVariant() : correspondente).AsFloat();
    homologacao_boleto::Homologacao h;
    if (!homologacao_boleto::CarregaHomologacaoBoleto(h, conta, t.FieldByName("ID_ESPECIE_COBRANCA").AsFloat())) return;
    h.titulo = t.FieldByName("SEQUENCIAL_TITULO_RECEBER").AsFloat();
    if (core::text::Trim(h.versao).empty() || h.versao == "0") h.versao = "1";
    const std::string texto = h.versao == "1" ? MontaTextoHomologacao(t, e) : std::string();
    const std::string chave = texto.empty() ? std::string() : CriptografaTexto("E", texto, "");
    if (h.homologado.empty() || h.homologado == "0") {
        homologacao_boleto::GravaChaveHomologacao(h, chave);
        ModuleApplication().MessageBox("ATENÇÃO! Conta Corrente em Homologação!", ".:: Advertência ::.",
                                       ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    const std::string homologado = h.chave.empty() ? std::string() : CriptografaTexto("D", h.chave, "");
    if (h.versao == "1") homologacao_boleto::ComparaTextoHomologacao(h, homologacao_boleto::Pecas(homologado), homologacao_boleto::Pecas(texto));
}

bool ExisteDivergenciaHomologacao() {
    auto q = NovaConsulta("select count(1) from ORVEX_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO");
    q->Open();
    return q->Fields(0).AsInteger() > 0;
}

bool RecusaPorDivergenciaHomologacao() {
    if (!ExisteDivergenciaHomologacao()) return false;
    TF_Rel_DivergenciaHomologacao relatorio;
    ui::MessageDlg("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!",
                   ui::MsgDlgType::mtError, ui::mbOK, &ModuleApplication());
    relatorio.Pr_ImprimeDivergenciaHomologacao();
    return true;
}

}  // namespace boleto
