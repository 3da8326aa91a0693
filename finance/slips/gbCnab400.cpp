// The 400-position collection files shared by banks 341 and 653.
#include <fmt/format.h>

#include "finance/slips/gbRegras.h"
#include "platform/core/Errors.h"
#include "platform/core/Text.h"

namespace gbRegras {

namespace {

std::string Inscricao(TTipoInscricao t) { return t == tiPessoaFisica ? "01" : t == tiPessoaJuridica ? "02" : "03"; }

std::string CodigoOcorrencia(const TgbTitulo& t) {
    switch (t.TipoOcorrencia) {
        case toRemessaRegistrar: return "01";
        case toRemessaBaixar: return "02";
        case toRemessaConcederAbatimento: return "04";
        case toRemessaCancelarAbatimento: return "05";
        case toRemessaAlterarVencimento: return "06";
        case toRemessaAlterarNumeroControle: return "08";
        case toRemessaProtestar: return "09";
        case toRemessaCancelarInstrucaoProtesto: return "18";
        case toRemessaDispensarJuros: return "47";
        default:
            throw core::Exception(fmt::format("Ocorrência inválida em remessa - Nosso número: {} / Seu número: {}",
                                              t.NossoNumero, t.SeuNumero));
    }
}

std::string CodigoEspecie(TEspecieDocumento e) {
    switch (e) {
        case edDuplicataMercantil:
        case edDuplicataMercantialIndicacao: return "01";
        case edNotaPromissoria:
        case edNotaPromissoriaRural: return "02";
        case edNotaSeguro: return "03";
        case edMensalidadeEscolar: return "04";
        case edRecibo: return "05";
        case edContrato: return "06";
        case edCosseguros: return "07";
        case edDuplicataServico:
        case edDuplicataServicoIndicacao: return "08";
        case edLetraCambio: return "09";
        case edNotaDebito: return "13";
        default: return "99";
    }
}

TTipoOcorrencia OcorrenciaRetorno(const std::string& codigo) {
    int64_t v = 0;
    if (!core::text::TryStrToInt(codigo, v)) return toRetornoOutrasOcorrencias;
    auto c = static_cast<int>(v);
    switch (c) {
        case 2: return toRetornoRegistroConfirmado;
        case 3: return toRetornoRegistroRecusado;
        case 6:
        case 8: return toRetornoLiquidado;
        case 9: return toRetornoBaixado;
        case 11: return toRetornoTituloEmSer;
        case 12: return toRetornoAbatimentoConcedido;
        case 13: return toRetornoAbatimentoCancelado;
        case 14: return toRetornoVencimentoAlterado;
        case 16:
        case 17: return toRetornoComandoRecusado;
        case 19: return toRetornoRecebimentoInstrucaoProtestar;
        case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
        case 23: return toRetornoEncaminhadoACartorio;
        case 32: return toRetornoProtestado;
        case 34:
        case 45: return toRetornoDespesasProtesto;
        case 35:
        case 46: return toRetornoDespesasSustacaoProtesto;
        default: break;
    }
    if ((c >= 26 && c <= 30) || c == 33 || (c >= 36 && c <= 44) || c == 48 || (c >= 51 && c <= 56))
        return toRetornoDebitoTarifas;
    return toRetornoOutrasOcorrencias;
}

TEspecieDocumento EspecieRetorno(const std::string& codigo) {
    static const std::pair<const char*, TEspecieDocumento> kTabela[] = {
        {"01", edDuplicataMercantil}, {"02", edNotaPromissoria},  {"03", edNotaSeguro},
        {"04", edMensalidadeEscolar}, {"05", edRecibo},           {"06", edContrato},
        {"07", edCosseguros},         {"08", edDuplicataServico}, {"09", edLetraCambio},
        {"13", edNotaDebito}};
    for (auto& [c, e] : kTabela)
        if (codigo == c) return e;
    return edOutros;
}

void ConfereBanco(const TgbTitulo& t, const std::string& codigo, const std::string& nome) {
    if (CodigoBancoFormatado(t.Cedente.ContaBancaria.Banco.Codigo()) != codigo)
        throw core::Exception(fmt::format("Titulo não pertence ao banco {} - {}", codigo, nome));
}

}  // namespace

bool GerarRemessa400Itau(TgbCobranca& cobranca, core::StringList& remessa, const std::string& codigo,
                         const std::string& nome) {
    remessa.Clear();
    const TgbTitulo& primeiro = cobranca.Titulos[0];
    const TgbContaBancaria& conta = primeiro.Cedente.ContaBancaria;
    remessa.Add("01REMESSA01" + L("COBRANCA", 15) + Z(conta.CodigoAgencia, 4) + "00" + Z(conta.NumeroConta, 5) +
                L(conta.DigitoConta, 1) + std::string(8, ' ') + L(primeiro.Cedente.Nome, 30) +
                Z(conta.Banco.Codigo(), 3) + L(nome, 15) + DataDDMMYY(cobranca.DataArquivo) + std::string(294, ' ') +
                "000001");
    for (int i = 0; i < cobranca.Titulos.Count(); ++i) {
        const TgbTitulo& t = cobranca.Titulos[i];
        ConfereBanco(t, codigo, nome);
        const TgbContaBancaria& c = t.Cedente.ContaBancaria;
        const TgbEndereco& e = t.Sacado.Endereco;
        std::string linha = "1" + Inscricao(t.Cedente.TipoInscricao) + Z(t.Cedente.NumeroCPFCGC, 14) +
                            Z(c.CodigoAgencia, 4) + "00" + Z(c.NumeroConta, 5) + L(c.DigitoConta, 1) +
                            std::string(8, ' ') + L(t.SeuNumero, 25) + Z(t.NossoNumero, 8) + std::string(13, '0') +
                            Z(t.Carteira, 3) + std::string(21, ' ') + "I" + CodigoOcorrencia(t) +
                            L(t.NumeroDocumento, 10) + DataDDMMYY(t.DataVencimento) + Valor(t.ValorDocumento, 13) +
                            Z(c.Banco.Codigo(), 3) + "00000" + CodigoEspecie(t.EspecieDocumento) +
                            (t.AceiteDocumento == adSim ? "A" : "N") + DataDDMMYY(t.DataDocumento) +
                            std::string(4, ' ') + Valor(t.ValorMoraJuros, 13) +
                            (t.DataDesconto.Value() == 0 ? std::string("000000") : DataDDMMYY(t.DataDesconto)) +
                            Valor(t.ValorDesconto, 13) + Valor(t.ValorIOF, 13) + Valor(t.ValorAbatimento, 13) +
                            Inscricao(t.Sacado.TipoInscricao) + Z(t.Sacado.NumeroCPFCGC, 14) + L(t.Sacado.Nome, 30) +
                            std::string(10, ' ') + L(e.Rua + " " + e.Numero + " " + e.Complemento, 40) +
                            L(e.Bairro, 12) + FormatarTexto(e.CEP, 8, true, '0') + L(e.Cidade, 15) + B(e.Estado, 2) +
                            std::string(43, ' ') + fmt::format("{:06d}", i + 2);
        remessa.Add(linha);
    }
    remessa.Add("9" + std::string(393, ' ') + fmt::format("{:06d}", cobranca.Titulos.Count() + 2));
    return true;
}

bool LerRetorno400Itau(TgbCobranca& cobranca, const core::StringList& retorno, const std::string& codigo,
                       const std::string& nome) {
    TgbTitulo titulo;
    cobranca.Titulos.Clear();
    if (retorno.Count() == 0) throw core::Exception("O retorno está vazio. Não há dados para processar");
    const std::string& header = retorno[0];
    if (header.rfind("02RETORNO01COBRANCA", 0) != 0)
        throw core::Exception(cobranca.NomeArquivo + " não é um arquivo de retorno de cobrança");
    if (Campo(header, 77, 79) != codigo)
        throw core::Exception(fmt::format("Este não é um retorno de cobrança do banco {} - {}", codigo, nome));
    std::string nomeCedente = Aparado(Campo(header, 47, 76));
    cobranca.DataArquivo = LerDataDDMMYY(Campo(header, 95, 100));
    cobranca.NumeroArquivo = static_cast<int>(core::text::StrToInt(Aparado(Campo(header, 109, 113))));

    for (int i = 1; i < retorno.Count() - 1; ++i) {
        const std::string& l = retorno[i];
        if (l.empty() || l[0] != '1') continue;
        std::string inscr = Campo(l, 2, 3);
        titulo.Cedente.TipoInscricao = inscr == "01" ? tiPessoaFisica : inscr == "02" ? tiPessoaJuridica : tiOutro;
        titulo.Cedente.NumeroCPFCGC = Campo(l, 4, 17);
        TgbContaBancaria& c = titulo.Cedente.ContaBancaria;
        c.Banco.SetCodigo(codigo);
        c.CodigoAgencia = Campo(l, 18, 21);
        c.NumeroConta = Campo(l, 24, 28);
        c.DigitoConta = Campo(l, 29, 29);
        titulo.Cedente.CodigoCedente = c.NumeroConta;
        titulo.Cedente.DigitoCodigoCedente = c.DigitoConta;
        titulo.Cedente.Nome = nomeCedente;
        titulo.SeuNumero = Campo(l, 38, 62);
        titulo.NossoNumero = Campo(l, 63, 70);
        titulo.Carteira = Campo(l, 83, 85);
        titulo.TipoOcorrencia = OcorrenciaRetorno(Campo(l, 109, 110));
        titulo.ValorDocumento = LerValor(Campo(l, 153, 165));
        titulo.EspecieDocumento = EspecieRetorno(Campo(l, 174, 175));
        titulo.ValorDespesaCobranca = LerValor(Campo(l, 176, 188));
        titulo.ValorIOF = LerValor(Campo(l, 215, 227));
        titulo.ValorAbatimento = LerValor(Campo(l, 228, 240));
        titulo.ValorDesconto = LerValor(Campo(l, 241, 253));
        titulo.ValorMoraJuros = LerValor(Campo(l, 267, 279));
        titulo.ValorOutrosCreditos = LerValor(Aparado(Campo(l, 280, 292)));
        titulo.DataCredito = LerDataDDMMYY(Campo(l, 296, 301));
        titulo.Sacado.TipoInscricao = tiOutro;
        titulo.Sacado.Nome = Campo(l, 325, 354);
        cobranca.Titulos.Add(titulo);
    }
    return true;
}

}  // namespace gbRegras
