#include "bankfiles/remittance/GeraPagamentoEletronicoCNAB240.h"

#include "bankfiles/remittance/GeraPagamentoEletronicoBradesco.h"
#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/SegmentosCnab240.h"
#include "bankfiles/remittance/TextoRemessa.h"
#include "host/windows/EnviarPagamentoBanco.h"
#include "platform/core/Text.h"

namespace cnab240 {

namespace {
bool Em(const std::string& valor, std::initializer_list<const char*> lista) {
    for (const char* v : lista)
        if (valor == v) return true;
    return false;
}
}  // namespace

std::vector<std::string> ChecaItemGenerico(db::DataSet& item, db::DataSet& parametro) {
    using remessa::Texto;
    using remessa::TextoAparado;
    using remessa::Vazio;
    std::vector<std::string> m;
    const std::string mod = TextoAparado(item, "MODALIDADE_PAGAMENTO");
    int64_t banco = 0;
    const bool bancoNumero = core::text::TryStrToInt(TextoAparado(item, "CODIGO_BANCO_FORNECEDOR"), banco);
    if (Em(mod, {"01", "03", "05", "41", "43", "30", "31"}) && Vazio(item, "CODIGO_BANCO_FORNECEDOR"))
        m.push_back("Código banco fornecedor incorreto!");
    if (mod == "02" && (Vazio(item, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(item, "DIGITO_AGENCIA_FORNECEDOR")))
        m.push_back("Verifique a Agencia e dígito da Agência!");
    if (Em(mod, {"01", "03", "05", "41", "43"}) &&
        (Vazio(item, "CODIGO_AGENCIA_FORNECEDOR") || Vazio(item, "DIGITO_AGENCIA_FORNECEDOR") ||
         Vazio(item, "CONTA_CORRENTE") || Vazio(item, "DIGITO_CONTA_CORRENTE")))
        m.push_back("Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!");
    if (mod == "31" && bancoNumero && banco == 237 && Vazio(item, "CARTEIRA"))
        m.push_back("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!");
    if (mod == "31") {
        const std::string s = Texto(item, "CODIGO_BANCO_FORNECEDOR") != "237" ? TextoAparado(item, "CAMPO_LIVRE")
                                                                             : TextoAparado(item, "NOSSO_NUMERO");
        if (ComprimentoCaracteres(s) < 5 || Vazio(item, "DIGITO_CODIGO_BARRA") || Vazio(item, "CODIGO_INDICE"))
            m.push_back("A leitura do código de barras ou o preenchimento da linha digitável não ficou correto!");
    }
    if (mod == "31" && Vazio(item, "FATOR_VENCIMENTO"))
        m.push_back("O campo \"Fator Vencimento\" não pode ser zero, para títulos com modalidade pagamento 31!");
    const std::string tipoDoc = Texto(item, "TIPO_DOCUMENTO");
    if (Texto(item, "TIPO") == "D" && mod == "01" && (tipoDoc == "01" || tipoDoc == "03")) {
        double numero = 0;
        if (!core::text::TryStrToFloat(bradesco500::NumeroDocumento(Texto(item, "NUMERO_TITULO")), numero))
            m.push_back("Para a modalidade de pagamento 01 e tipo de documento 01 ou 03, este número de título não é válido!");
    }
    if (Vazio(parametro, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR") || Vazio(parametro, "DENSIDADE_GRAVACAO_PAGFOR"))
        m.push_back("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos "
                    "corretamente no Cadastro do Banco " +
                    Texto(parametro, "CODIGO_BANCO"));
    // Without these the item would be left out of the file or stop its writing half-way.
    if (!mod.empty() && !AceitaModalidade(TPerfil::Generico, mod))
        m.push_back("Modalidade de pagamento " + mod + " não é aceita pelo leiaute CNAB 240!");
    if (mod == "18" && remessa::Numero(item, "VALOR_RECEITA_BRUTA_ACUMULADA") == 0)
        m.push_back("DARF Simples sem receita bruta acumulada: informe-a para calcular o percentual!");
    return m;
}

}  // namespace cnab240

void GeraPagamentoEletronicoCNAB240(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha) {
    TOpcoesRemessa opcoes;
    opcoes.Programa = "7863";
    opcoes.SemItens = TTesteSemItens::Nenhum;
    opcoes.ValidaCnpjCpfPelaConfiguracao = false;
    opcoes.ChecaItemAposModalidade = [](TContextoRemessa& run, db::DataSet& item) {
        for (const auto& mensagem : cnab240::ChecaItemGenerico(item, run.Pagamento.Q_Parametro))
            Grava_Log_Remessa(mensagem, remessa::Numero(item, "SEQUENCIAL_TITULO_PAGAR"),
                              remessa::Numero(item, "CODIGO_FORNECEDOR"));
    };
    opcoes.EscreveRegistros = [](TContextoRemessa& run) { cnab240::EscreveArquivo(run, cnab240::TPerfil::Generico); };
    ExecutaRemessa(pagamento, senha, opcoes);
}
