#include "bankfiles/remittance/GeraPagamentoEletronicoBradescoCNAB240.h"

#include "bankfiles/remittance/FontesRemessa.h"
#include "bankfiles/remittance/GeraPagamentoEletronicoBradesco.h"
#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/SegmentosCnab240.h"
#include "bankfiles/remittance/TextoRemessa.h"
#include "bankfiles/remittance/EnviarPagamentoBanco.h"
#include "platform/core/Text.h"

namespace cnab240 {

std::vector<std::string> ChecaItemBradesco(db::DataSet& item) {
    using remessa::Texto;
    using remessa::TextoAparado;
    using remessa::Vazio;
    using remessa::Em;
    std::vector<std::string> m;
    const std::string mod = TextoAparado(item, "MODALIDADE_PAGAMENTO");
    int64_t banco = 0;
    const bool b237 = core::text::TryStrToInt(TextoAparado(item, "CODIGO_BANCO_FORNECEDOR"), banco) && banco == 237;
    const bool semAgencia = Vazio(item, "CODIGO_AGENCIA_FORNECEDOR");
    const bool semDigitoAgencia = Vazio(item, "DIGITO_AGENCIA_FORNECEDOR");
    const bool semConta = Vazio(item, "CONTA_CORRENTE") || Vazio(item, "DIGITO_CONTA_CORRENTE");
    const std::string contaCompleta =
        "Verifique a Agencia, dígito da Agência, Conta corrente e dígito da Conta_Corrente!";

    if (Em(mod, {"03", "41", "43", "44", "31"}) && Vazio(item, "CODIGO_BANCO_FORNECEDOR"))
        m.push_back("Código banco fornecedor incorreto!");
    if (mod == "31" && b237 && (semAgencia || semDigitoAgencia || semConta)) m.push_back(contaCompleta);
    if (mod == "02" && (semAgencia || semDigitoAgencia)) m.push_back("Verifique a Agencia e dígito da Agência!");
    if (Em(mod, {"01", "05"}) && (semAgencia || semDigitoAgencia || semConta)) m.push_back(contaCompleta);
    if (Em(mod, {"03", "41", "43", "44"}) && (semAgencia || semConta))
        m.push_back("Verifique a Agencia, Conta corrente e dígito da Conta_Corrente!");
    if (mod == "31" && b237 && Vazio(item, "CARTEIRA"))
        m.push_back("O campo \"carteira\" não pode ser zero, para títulos com modalidade pagamento 31!");
    if (mod == "31" && b237 && Vazio(item, "NOSSO_NUMERO"))
        m.push_back("O campo \"Nosso Número\" não pode ser zero, para títulos com modalidade pagamento 31!");
    bradesco500::ChecaNumeroTitulo(item, mod, m);
    bradesco500::ChecaBoleto31(item, mod, m);
    // Without these the item would be left out of the file (savings credits "05" among them)
    // or stop its writing half-way.
    ChecaModalidadeAceita(item, mod, TPerfil::Bradesco, "pelo Bradesco", m);
    return m;
}

}  // namespace cnab240

void GeraPagamentoEletronicoBradescoCNAB240(TF_Enviar_Pagamento_Banco& pagamento,
                                            TF_Enviar_Pagamento_Banco_Senha& senha) {
    cnab240::ExecutaRemessaCnab240(pagamento, senha, cnab240::TPerfil::Bradesco,
                                   [](TContextoRemessa&, db::DataSet& item) { return cnab240::ChecaItemBradesco(item); });
}
