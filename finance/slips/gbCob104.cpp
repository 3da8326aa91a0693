#include <fmt/format.h>

#include <cmath>

#include "finance/slips/gbBancos.h"
#include "finance/slips/gbRegras.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"

using namespace gbRegras;

namespace {

const char* const kNome = "Caixa Econ. Federal";

std::string Cedente7(const TgbTitulo& t) {
    return t.Cedente.Cedente7posicoes ? Z(t.Cedente.CodigoCedente, 7)
                                      : Z(t.Cedente.CodigoCedente, 6) + Z(t.Cedente.DigitoCodigoCedente, 1);
}

// Check digit of agency and account in the 240 layout.
std::string DigitoAgenciaConta(const TgbContaBancaria& c) {
    return Modulo11(Z(c.CodigoAgencia, 5) + Z(c.NumeroConta, 12), 9);
}

void ConfereBanco240(const TgbTitulo& t) {
    if (CodigoBancoFormatado(t.Cedente.ContaBancaria.Banco.Codigo()) != "104")
        throw core::Exception(
            fmt::format("O título (Nosso Número: {}) não pertence ao banco {} ({})", t.NossoNumero, "104", kNome));
}

std::string Inscricao400(TTipoInscricao t) { return t == tiPessoaFisica ? "01" : t == tiPessoaJuridica ? "02" : "03"; }
TTipoInscricao LerInscricao400(const std::string& c) {
    return c == "01" ? tiPessoaFisica : c == "02" ? tiPessoaJuridica : tiOutro;
}
TTipoInscricao LerInscricao240(const std::string& c) {
    return c == "1" ? tiPessoaFisica : c == "2" ? tiPessoaJuridica : tiOutro;
}

std::string Movimento240(const TgbTitulo& t) {
    switch (t.TipoOcorrencia) {
        case toRemessaRegistrar: return "01";
        case toRemessaBaixar: return "02";
        case toRemessaConcederAbatimento: return "04";
        case toRemessaCancelarAbatimento: return "05";
        case toRemessaAlterarVencimento: return "06";
        case toRemessaConcederDesconto: return "07";
        case toRemessaCancelarDesconto: return "08";
        case toRemessaProtestar: return "09";
        case toRemessaCancelarInstrucaoProtesto: return "10";
        case toRemessaDispensarJuros:
        case toRemessaAlterarNomeEnderecoSacado: return "31";
        default:
            throw core::Exception(fmt::format("Ocorrência inválida em remessa - Nosso número: {} / Seu número: {}",
                                              t.NossoNumero, t.SeuNumero));
    }
}

std::string Especie240(TEspecieDocumento e) {
    switch (e) {
        case edCheque: return "01";
        case edDuplicataMercantil: return "02";
        case edDuplicataMercantialIndicacao: return "03";
        case edDuplicataServico: return "04";
        case edDuplicataServicoIndicacao: return "05";
        case edDuplicataRural: return "06";
        case edLetraCambio: return "07";
        case edNotaCreditoComercial: return "08";
        case edNotaCreditoExportacao: return "09";
        case edNotaCreditoIndustrial: return "10";
        case edNotaCreditoRural: return "11";
        case edNotaPromissoria: return "12";
        case edNotaPromissoriaRural: return "13";
        case edTriplicataMercantil: return "14";
        case edTriplicataServico: return "15";
        case edNotaSeguro: return "16";
        case edRecibo: return "17";
        case edFatura: return "18";
        case edNotaDebito: return "19";
        case edApoliceSeguro: return "20";
        case edMensalidadeEscolar: return "21";
        case edParcelaConsorcio: return "22";
        default: return "99";
    }
}

TTipoOcorrencia Ocorrencia240(const std::string& codigo) {
    static const std::pair<const char*, TTipoOcorrencia> kTabela[] = {
        {"02", toRetornoRegistroConfirmado},
        {"03", toRetornoRegistroRecusado},
        {"30", toRetornoRegistroRecusado},
        {"06", toRetornoLiquidado},
        {"17", toRetornoLiquidado},
        {"09", toRetornoBaixado},
        {"12", toRetornoRecebimentoInstrucaoConcederAbatimento},
        {"13", toRetornoRecebimentoInstrucaoCancelarAbatimento},
        {"14", toRetornoRecebimentoInstrucaoAlterarVencimento},
        {"19", toRetornoRecebimentoInstrucaoProtestar},
        {"20", toRetornoRecebimentoInstrucaoSustarProtesto},
        {"23", toRetornoEncaminhadoACartorio},
        {"24", toRetornoRetiradoDeCartorio},
        {"25", toRetornoProtestado},
        {"26", toRetornoComandoRecusado},
        {"27", toRetornoRecebimentoInstrucaoAlterarDados},
        {"28", toRetornoDebitoTarifas},
        {"36", toRetornoRecebimentoInstrucaoConcederDesconto},
        {"37", toRetornoRecebimentoInstrucaoCancelarDesconto},
        {"43", toRetornoProtestoOuSustacaoEstornado},
        {"44", toRetornoBaixaOuLiquidacaoEstornada},
        {"45", toRetornoDadosAlterados},
    };
    for (auto& [c, o] : kTabela)
        if (codigo == c) return o;
    return toRetornoOutrasOcorrencias;
}

TTipoOcorrencia Ocorrencia400(int codigo) {
    if (codigo >= 6 && codigo <= 12) return toRetornoDadosAlterados;
    switch (codigo) {
        case 1: return toRetornoRegistroConfirmado;
        case 2: return toRetornoBaixado;
        case 3: return toRetornoAbatimentoConcedido;
        case 4: return toRetornoAbatimentoCancelado;
        case 5: return toRetornoVencimentoAlterado;
        case 20: return toRetornoTituloEmSer;
        case 21:
        case 22: return toRetornoLiquidado;
        case 23:
        case 24: return toRetornoBaixado;
        case 25: return toRetornoProtestado;
        case 26: return toRetornoEncaminhadoACartorio;
        case 27: return toRetornoProtestoSustado;
        case 28:
        case 29: return toRetornoProtestoOuSustacaoEstornado;
        case 30: return toRetornoDadosAlterados;
        case 31:
        case 32: return toRetornoDebitoTarifas;
        case 33: return toRetornoBaixaOuLiquidacaoEstornada;
        case 99: return toRetornoRegistroRecusado;
        default: return toRetornoOutrasOcorrencias;
    }
}

int DiasEntre(core::DateTime de, core::DateTime ate) {
    return static_cast<int>(std::floor(ate.DateOf().Value() - de.DateOf().Value()));
}

std::string Endereco(const TgbEndereco& e) { return e.Rua + " " + e.Numero + " " + e.Complemento; }

}  // namespace

std::string TgbBanco104::GetNomeBanco() { return kNome; }

std::string TgbBanco104::CalcularDigitoNossoNumero(const TgbTitulo& t) { return Modulo11(Z(t.NossoNumero, 17), 9); }

std::string TgbBanco104::GetCampoLivreCodigoBarra(const TgbTitulo& t) {
    std::string nn = Z(t.NossoNumero, 17);
    std::string campo =
        Cedente7(t) + nn.substr(2, 3) + nn.substr(0, 1) + nn.substr(5, 3) + nn.substr(1, 1) + nn.substr(8, 9);
    return campo + Modulo11(campo, 9);
}

void TgbBanco104::FormatarBoleto(const TgbTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                 std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) {
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    AAgenciaCodigoCedente =
        Z(c.CodigoAgencia, 4) + "/" +
        (t.Cedente.Cedente7posicoes ? Z(t.Cedente.CodigoCedente, 7) : Z(t.Cedente.CodigoCedente, 6)) + "-" +
        t.Cedente.DigitoCodigoCedente;
    ANossoNumero = Z(t.NossoNumero, 17) + "-" + t.DigitoNossoNumero();
    ACarteira = L(t.Carteira, 2);
    static const std::pair<TEspecieDocumento, const char*> kEspecies[] = {
        {edApoliceSeguro, "AP"},
        {edCheque, "CH"},
        {edDuplicataMercantil, "DM"},
        {edDuplicataMercantialIndicacao, "DMI"},
        {edDuplicataRural, "DR"},
        {edDuplicataServico, "DS"},
        {edDuplicataServicoIndicacao, "DSI"},
        {edFatura, "FAT"},
        {edLetraCambio, "LC"},
        {edMensalidadeEscolar, "ME"},
        {edNotaCreditoComercial, "NCC"},
        {edNotaCreditoExportacao, "NCE"},
        {edNotaCreditoIndustrial, "NCI"},
        {edNotaCreditoRural, "NCR"},
        {edNotaDebito, "ND"},
        {edNotaPromissoria, "NP"},
        {edNotaPromissoriaRural, "NPR"},
        {edNotaSeguro, "NS"},
        {edParcelaConsorcio, "PC"},
        {edRecibo, "RC"},
        {edTriplicataMercantil, "TM"},
        {edTriplicataServico, "TS"},
    };
    AEspecieDocumento = "";
    for (auto& [e, sigla] : kEspecies)
        if (e == t.EspecieDocumento) AEspecieDocumento = sigla;
    AUsoBanco = Aparado(c.UsoBanco);
}

bool TgbBanco104::GerarRemessa(TgbCobranca& ACobranca, core::StringList& Remessa) {
    switch (ACobranca.LayoutArquivo) {
        case laCNAB240: return GerarRemessaCNAB240(ACobranca, Remessa);
        case laCNAB400: return GerarRemessaCNAB400(ACobranca, Remessa);
        default: return false;  // nothing written, nothing to save
    }
}

bool TgbBanco104::LerRetorno(TgbCobranca& ACobranca, const core::StringList& Retorno) {
    ACobranca.Titulos.Clear();
    if (Retorno.Count() == 0) throw core::Exception("O retorno está vazio. Não há dados para processar");
    auto tamanho = core::text::Length(Retorno[0]);
    if (tamanho == 240) {
        ACobranca.LayoutArquivo = laCNAB240;
        LerRetornoCNAB240(ACobranca, Retorno);
    } else if (tamanho == 400) {
        ACobranca.LayoutArquivo = laCNAB400;
        LerRetornoCNAB400(ACobranca, Retorno);
    } else {
        ACobranca.LayoutArquivo = laOutro;
        throw core::Exception(fmt::format("Tamanho de registro inválido: {}", tamanho));
    }
    return true;
}

bool TgbBanco104::GerarRemessaCNAB240(TgbCobranca& ACobranca, core::StringList& Remessa) {
    Remessa.Clear();
    const TgbTitulo& primeiro = ACobranca.Titulos[0];
    ConfereBanco240(primeiro);
    const TgbCedente& ced = primeiro.Cedente;
    const TgbContaBancaria& conta = ced.ContaBancaria;
    std::string inscricao = ced.TipoInscricao == tiPessoaFisica     ? "1"
                            : ced.TipoInscricao == tiPessoaJuridica ? "2"
                                                                    : "3";
    std::string contaCompleta = Z(conta.CodigoAgencia, 5) + Z(conta.DigitoAgencia, 1) + Z(conta.NumeroConta, 12) +
                                Z(conta.DigitoConta, 1) + DigitoAgenciaConta(conta);
    core::DateTime data = ACobranca.DataArquivo;

    Remessa.Add("104" + std::string("0000") + "0" + std::string(9, ' ') + inscricao + Z(ced.NumeroCPFCGC, 14) +
                Z(ced.CodigoCedente, 16) + std::string(4, ' ') + contaCompleta + L(ced.Nome, 30) +
                L("CAIXA ECONOMICA FEDERAL", 30) + std::string(10, ' ') + "1" + DataDDMMYYYY(data) +
                core::text::FormatDateTime("hhnnss", data) + Z(std::to_string(ACobranca.NumeroArquivo), 6) + "030" +
                "00000" + std::string(20, ' ') +
                L(ACobranca.TipoMovimento == tmRemessaTeste ? "REMESSA-TESTE" : "", 20) + std::string(29, ' '));
    Remessa.Add("104" + std::string("0001") + "1" + "R" + "01" + "00" + "020" + " " + inscricao +
                Z(ced.NumeroCPFCGC, 15) + Z(ced.CodigoCedente, 16) + std::string(4, ' ') + contaCompleta +
                L(ced.Nome, 30) + std::string(80, ' ') + Z(std::to_string(ACobranca.NumeroArquivo), 8) +
                DataDDMMYYYY(data) + std::string(41, ' '));

    for (int i = 0; i < ACobranca.Titulos.Count(); ++i) {
        const TgbTitulo& t = ACobranca.Titulos[i];
        ConfereBanco240(t);
        const TgbContaBancaria& c = t.Cedente.ContaBancaria;
        std::string movimento = Movimento240(t);
        static const char* const kEmissao[] = {"11", "22", "41", "52"};
        std::string juros = t.ValorMoraJuros > 0 ? "1" + DataOuZeros(t.DataMoraJuros) + Valor(t.ValorMoraJuros, 15)
                                                 : "4" + std::string(23, '0');
        std::string desconto = t.ValorDesconto > 0 ? "1" + DataOuZeros(t.DataDesconto) + Valor(t.ValorDesconto, 15)
                                                   : "0" + std::string(23, '0');
        std::string protesto = t.DataVencimento >= t.DataProtesto
                                   ? std::string("300")
                                   : "1" + Z(std::to_string(DiasEntre(t.DataVencimento, t.DataProtesto)), 2);
        std::string baixa = t.DataVencimento >= t.DataBaixa
                                ? std::string("2000")
                                : "1" + Z(std::to_string(DiasEntre(t.DataVencimento, t.DataBaixa)), 3);
        Remessa.Add("104" + std::string("0001") + "3" + fmt::format("{:05d}", 2 * i + 1) + "P" + " " + movimento +
                    Z(c.CodigoAgencia, 5) + Z(c.DigitoAgencia, 1) + Z(c.NumeroConta, 12) + Z(c.DigitoConta, 1) +
                    DigitoAgenciaConta(c) + std::string(9, ' ') + Z(t.NossoNumero, 11) + "111" +
                    kEmissao[t.EmissaoBoleto] + Z(t.SeuNumero, 11) + std::string(4, ' ') +
                    DataDDMMYYYY(t.DataVencimento) + Valor(t.ValorDocumento, 15) + "00000" + " " +
                    Especie240(t.EspecieDocumento) + (t.AceiteDocumento == adSim ? "A" : "N") +
                    DataDDMMYYYY(t.DataDocumento) + juros + desconto + Valor(t.ValorIOF, 15) +
                    Valor(t.ValorAbatimento, 15) + L(t.SeuNumero, 25) + protesto + baixa + "09" + std::string(11, ' '));
        const TgbPessoa& s = t.Sacado;
        std::string inscrSacado = s.TipoInscricao == tiPessoaFisica     ? "1"
                                  : s.TipoInscricao == tiPessoaJuridica ? "2"
                                                                        : "9";
        Remessa.Add("104" + std::string("0001") + "3" + fmt::format("{:05d}", 2 * i + 2) + "Q" + " " + movimento +
                    inscrSacado + Z(s.NumeroCPFCGC, 15) + L(s.Nome, 40) + L(Endereco(s.Endereco), 40) +
                    L(s.Endereco.Bairro, 15) + FormatarTexto(s.Endereco.CEP, 8, true, '0') + L(s.Endereco.Cidade, 15) +
                    B(s.Endereco.Estado, 2) + "0" + std::string(15, '0') + std::string(71, ' '));
    }
    Remessa.Add("104" + std::string("0001") + "5" + std::string(9, ' ') + fmt::format("{:06d}", Remessa.Count()) +
                std::string(6, '0') + std::string(17, '0') + std::string(23, ' ') + std::string(6, '0') +
                std::string(17, '0') + std::string(31, ' ') + std::string(117, ' '));
    Remessa.Add("104" + std::string("9999") + "9" + std::string(9, ' ') + "000001" +
                fmt::format("{:06d}", Remessa.Count() + 1) + std::string(211, ' '));
    return true;
}

bool TgbBanco104::GerarRemessaCNAB400(TgbCobranca& ACobranca, core::StringList& Remessa) {
    Remessa.Clear();
    const TgbTitulo& primeiro = ACobranca.Titulos[0];
    const TgbContaBancaria& conta = primeiro.Cedente.ContaBancaria;
    Remessa.Add("01REMESSA01" + L("COBRANCA", 15) + Z(conta.CodigoAgencia, 4) + Z(conta.NumeroConta, 11) +
                L(conta.DigitoConta, 1) + std::string(4, ' ') + L(primeiro.Cedente.Nome, 30) +
                Z(conta.Banco.Codigo(), 3) + L("C ECON FEDERAL", 15) + DataDDMMYY(ACobranca.DataArquivo) +
                std::string(289, ' ') + Z(std::to_string(ACobranca.NumeroArquivo), 5) + "000001");
    for (int i = 0; i < ACobranca.Titulos.Count(); ++i) {
        const TgbTitulo& t = ACobranca.Titulos[i];
        const TgbContaBancaria& c = t.Cedente.ContaBancaria;
        if (CodigoBancoFormatado(c.Banco.Codigo()) != "104")
            throw core::Exception(fmt::format("Titulo não pertence ao banco {} - {}", "104", kNome));
        const TgbEndereco& e = t.Sacado.Endereco;
        Remessa.Add(
            "1" + Inscricao400(t.Cedente.TipoInscricao) + Z(t.Cedente.NumeroCPFCGC, 14) + Z(c.CodigoAgencia, 4) +
            Z(c.NumeroConta, 11) + L(c.DigitoConta, 1) + "  " + "00" + L(t.SeuNumero, 25) + Z(t.NossoNumero, 10) +
            Z(t.DigitoNossoNumero(), 1) + "   " + L(t.Instrucoes.Text(), 30) + Z(t.Carteira, 2) + "01" +
            L(t.SeuNumero, 10) + DataDDMMYY(t.DataVencimento) + Valor(t.ValorDocumento, 13) + Z(c.Banco.Codigo(), 3) +
            "00000" + "09" + "N" + DataDDMMYY(t.DataDocumento) + std::string(4, ' ') + std::string(58, '0') +
            Inscricao400(t.Sacado.TipoInscricao) + Z(t.Sacado.NumeroCPFCGC, 14) + L(t.Sacado.Nome, 40) +
            L(Endereco(e), 40) + L(e.Bairro, 12) + FormatarTexto(e.CEP, 8, true, '0') + L(e.Cidade, 15) +
            B(e.Estado, 2) + std::string(16, '0') + std::string(22, ' ') + "0000" + "1" + fmt::format("{:06d}", i + 2));
    }
    Remessa.Add("9" + std::string(393, ' ') + fmt::format("{:06d}", ACobranca.Titulos.Count() + 2));
    return true;
}

bool TgbBanco104::LerRetornoCNAB240(TgbCobranca& ACobranca, const core::StringList& Retorno) {
    TgbTitulo titulo;
    ACobranca.Titulos.Clear();
    if (Retorno.Count() == 0) throw core::Exception("O retorno está vazio. Não há dados para processar");
    const std::string& header = Retorno[0];
    auto tamanho = core::text::Length(header);
    if (tamanho != 240) {
        ACobranca.LayoutArquivo = laOutro;
        throw core::Exception(fmt::format("Tamanho de registro diferente de 240 bytes. Tamanho = {} bytes", tamanho));
    }
    ACobranca.LayoutArquivo = laCNAB240;
    if (Campo(header, 143, 143) != "2")
        throw core::Exception(ACobranca.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB240");
    if (Campo(header, 1, 3) != "104")
        throw core::Exception(fmt::format("Este não é um retorno de cobrança do banco {} - {}", "104", kNome));
    if (Campo(header, 8, 8) != "0")
        throw core::Exception(
            "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240");
    TTipoInscricao inscricao = LerInscricao240(Campo(header, 18, 18));
    std::string cpf = Campo(header, 19, 32), codigoCedente = Campo(header, 33, 48), agencia = Campo(header, 53, 57),
                digitoAgencia = Campo(header, 58, 58), conta = Campo(header, 59, 70),
                digitoConta = Campo(header, 71, 71), nome = Aparado(Campo(header, 73, 102));

    const std::string lote = Retorno.Count() > 1 ? Retorno[1] : std::string();
    if (Campo(lote, 9, 11) != "T01") throw core::Exception("Este não é um lote de retorno de cobrança");
    ACobranca.DataArquivo = LerDataDDMMYYYY(Campo(lote, 192, 199));
    ACobranca.NumeroArquivo = static_cast<int>(core::text::StrToInt(Aparado(Campo(lote, 184, 191))));

    int i = 2;
    while (i < Retorno.Count() - 2) {
        bool segmento = false;
        if (Campo(Retorno[i], 14, 14) == "T") {
            const std::string& l = Retorno[i];
            titulo.TipoOcorrencia = Ocorrencia240(Campo(l, 16, 17));
            titulo.NossoNumero = Campo(l, 47, 56);
            titulo.SeuNumero = Campo(l, 59, 69);
            titulo.DataVencimento = LerDataDDMMYYYY(Campo(l, 74, 81));
            titulo.ValorDocumento = LerValor(Campo(l, 82, 96));
            TgbCedente& ced = titulo.Cedente;
            ced.TipoInscricao = inscricao;
            ced.NumeroCPFCGC = cpf;
            ced.CodigoCedente = codigoCedente;
            ced.Nome = nome;
            ced.ContaBancaria.Banco.SetCodigo(Campo(l, 1, 3));
            ced.ContaBancaria.CodigoAgencia = agencia;
            ced.ContaBancaria.DigitoAgencia = digitoAgencia;
            ced.ContaBancaria.NumeroConta = conta;
            ced.ContaBancaria.DigitoConta = digitoConta;
            titulo.Sacado.TipoInscricao = LerInscricao240(Campo(l, 133, 133));
            titulo.Sacado.NumeroCPFCGC = Campo(l, 134, 148);
            titulo.Sacado.Nome = Aparado(Campo(l, 149, 188));
            titulo.ValorDespesaCobranca = LerValor(Campo(l, 199, 213));
            titulo.MotivoRejeicaoComando = Campo(l, 214, 223);
            ++i;
            segmento = true;
        }
        if (i < Retorno.Count() && Campo(Retorno[i], 14, 14) == "U") {
            const std::string& l = Retorno[i];
            titulo.ValorMoraJuros = LerValor(Campo(l, 18, 32));
            titulo.ValorDesconto = LerValor(Campo(l, 33, 47));
            titulo.ValorAbatimento = LerValor(Campo(l, 48, 62));
            titulo.ValorIOF = LerValor(Campo(l, 63, 77));
            titulo.ValorOutrasDespesas = LerValor(Aparado(Campo(l, 108, 122)));
            titulo.ValorOutrosCreditos = LerValor(Aparado(Campo(l, 123, 137)));
            titulo.DataCredito = LerDataDDMMYYYY(Campo(l, 146, 153));
            ++i;
            segmento = true;
        }
        // A detail that is neither T nor U carries nothing of a title: pass over it.
        if (!segmento) {
            ++i;
            continue;
        }
        ACobranca.Titulos.Add(titulo);
    }
    return true;
}

bool TgbBanco104::LerRetornoCNAB400(TgbCobranca& ACobranca, const core::StringList& Retorno) {
    TgbTitulo titulo;
    ACobranca.Titulos.Clear();
    if (Retorno.Count() == 0) throw core::Exception("O retorno está vazio. Não há dados para processar");
    const std::string& header = Retorno[0];
    auto tamanho = core::text::Length(header);
    if (tamanho != 400) {
        ACobranca.LayoutArquivo = laOutro;
        throw core::Exception(fmt::format("Tamanho de registro diferente de 400 bytes. Tamanho = {} bytes", tamanho));
    }
    ACobranca.LayoutArquivo = laCNAB400;
    if (header.rfind("02RETORNO01COBRANCA", 0) != 0)
        throw core::Exception(ACobranca.NomeArquivo + " não é um arquivo de retorno de cobrança com layout CNAB400");
    if (Campo(header, 77, 79) != "104")
        throw core::Exception(fmt::format("Este não é um retorno de cobrança do banco {} - {}", "104", kNome));
    std::string nome = Aparado(Campo(header, 47, 76));
    ACobranca.DataArquivo = LerDataDDMMYY(Campo(header, 95, 100));
    ACobranca.NumeroArquivo = static_cast<int>(core::text::StrToInt(Aparado(Campo(header, 390, 394))));

    for (int i = 1; i < Retorno.Count() - 1; ++i) {
        const std::string& l = Retorno[i];
        if (l.empty() || l[0] != '1') continue;
        TgbCedente& ced = titulo.Cedente;
        ced.TipoInscricao = LerInscricao400(Campo(l, 2, 3));
        ced.NumeroCPFCGC = Campo(l, 4, 17);
        ced.ContaBancaria.Banco.SetCodigo("104");
        ced.Nome = nome;
        titulo.SeuNumero = Campo(l, 38, 62);
        titulo.ValorDocumento = LerValor(Campo(l, 153, 165));
        titulo.ValorIOF = LerValor(Campo(l, 215, 227));
        titulo.ValorAbatimento = LerValor(Campo(l, 228, 240));
        titulo.ValorDesconto = LerValor(Campo(l, 241, 253));
        titulo.ValorMoraJuros = LerValor(Campo(l, 267, 279));
        titulo.ValorOutrosCreditos = LerValor(Aparado(Campo(l, 280, 292)));
        titulo.NossoNumero = Campo(l, 63, 72);
        ced.ContaBancaria.CodigoAgencia = Campo(l, 18, 21);
        ced.ContaBancaria.NumeroConta = Campo(l, 22, 32);
        ced.ContaBancaria.DigitoConta = Campo(l, 33, 33);
        std::string ocorrencia = Campo(l, 80, 82);
        titulo.TipoOcorrencia = Ocorrencia400(static_cast<int>(core::text::StrToInt(ocorrencia)));
        titulo.MotivoRejeicaoComando = ocorrencia;
        titulo.Carteira = Campo(l, 107, 108);
        titulo.ValorDespesaCobranca = LerValor(Campo(l, 176, 188));
        titulo.DataCredito = LerDataDDMMYY(Campo(l, 294, 299));
        titulo.Sacado.Nome = Campo(l, 325, 354);
        ACobranca.Titulos.Add(titulo);
    }
    return true;
}
