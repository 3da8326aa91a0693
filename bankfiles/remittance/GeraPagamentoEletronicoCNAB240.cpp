#include "bankfiles/remittance/GeraPagamentoEletronicoCNAB240.h"

#include "bankfiles/remittance/FontesRemessa.h"
#include "bankfiles/remittance/GeraPagamentoEletronicoBradesco.h"
#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/SegmentosCnab240.h"
#include "bankfiles/remittance/TextoRemessa.h"
#include "bankfiles/remittance/EnviarPagamentoBanco.h"
#include "platform/core/Text.h"

namespace cnab240 {

std::vector<std::string> ChecaItemGenerico(db::DataSet& item, db::DataSet& parametro) {
    using remessa::Texto;
    using remessa::TextoAparado;
    using remessa::Vazio;
    using remessa::Em;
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
    bradesco500::ChecaBoleto31(item, mod, m);
    bradesco500::ChecaNumeroTitulo(item, mod, m);
    if (Vazio(parametro, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR") || Vazio(parametro, "DENSIDADE_GRAVACAO_PAGFOR"))
        m.push_back("Os campos \"Versão Layout Arquivo\" e \"Densidade Gravação Remessa\" não estão preenchidos "
                    "corretamente no Cadastro do Banco " +
                    Texto(parametro, "CODIGO_BANCO"));
    // Without these the item would be left out of the file or stop its writing half-way.
    ChecaModalidadeAceita(item, mod, TPerfil::Generico, "pelo leiaute CNAB 240", m);
    return m;
}

}  // namespace cnab240

void GeraPagamentoEletronicoCNAB240(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha) {
    cnab240::ExecutaRemessaCnab240(pagamento, senha, cnab240::TPerfil::Generico, [](TContextoRemessa& run, db::DataSet& item) {
        return cnab240::ChecaItemGenerico(item, run.Pagamento.Q_Parametro);
    });
}
