#pragma once
// The slip engine: slip title, barcode, digitable line, bank rule sets and collection files.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/StringList.h"
#include "platform/ui/Component.h"

enum TTipoInscricao { tiPessoaFisica, tiPessoaJuridica, tiOutro };
enum TAceiteDocumento { adSim, adNao };
enum TImprimeComprovanteEntrega { aSim, aNao };
enum TImprimeFichaRegistro { tSim, tNao };
enum TEmissaoBoleto { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };
enum TLayoutArquivo { laCNAB240, laCNAB400, laOutro };
enum TTipoMovimento { tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste, tmOutro };

enum TEspecieDocumento {
    edAluguel,
    edApoliceSeguro,
    edCheque,
    edContrato,
    edContribuicaoConfederativa,
    edCosseguros,
    edDividaAtivaEstado,
    edDividaAtivaMunicipio,
    edDividaAtivaUniao,
    edDuplicataMercantil,
    edDuplicataMercantialIndicacao,
    edDuplicataRural,
    edDuplicataServico,
    edDuplicataServicoIndicacao,
    edFatura,
    edLetraCambio,
    edMensalidadeEscolar,
    edNotaCreditoComercial,
    edNotaCreditoExportacao,
    edNotaCreditoIndustrial,
    edNotaCreditoRural,
    edNotaDebito,
    edNotaPromissoria,
    edNotaPromissoriaRural,
    edNotaSeguro,
    edOutros,
    edParcelaConsorcio,
    edRecibo,
    edTriplicataMercantil,
    edTriplicataServico,
    edWarrant
};

enum TTipoOcorrencia {
    toRemessaRegistrar,
    toRemessaBaixar,
    toRemessaDebitarEmConta,
    toRemessaConcederAbatimento,
    toRemessaCancelarAbatimento,
    toRemessaConcederDesconto,
    toRemessaCancelarDesconto,
    toRemessaAlterarVencimento,
    toRemessaProtestar,
    toRemessaCancelarInstrucaoProtesto,
    toRemessaDispensarJuros,
    toRemessaAlterarNomeEnderecoSacado,
    toRemessaAlterarNumeroControle,
    toRemessaOutrasOcorrencias,
    toRetornoRegistroConfirmado,
    toRetornoRegistroRecusado,
    toRetornoComandoRecusado,
    toRetornoLiquidado,
    toRetornoLiquidadoEmCartorio,
    toRetornoLiquidadoParcialmente,
    toRetornoLiquidadoSaldoRestante,
    toRetornoLiquidadoSemRegistro,
    toRetornoLiquidadoPorConta,
    toRetornoBaixaSolicitada,
    toRetornoBaixado,
    toRetornoBaixadoPorDevolucao,
    toRetornoBaixadoFrancoPagamento,
    toRetornoBaixaPorProtesto,
    toRetornoRecebimentoInstrucaoBaixar,
    toRetornoBaixaOuLiquidacaoEstornada,
    toRetornoTituloEmSer,
    toRetornoRecebimentoInstrucaoConcederAbatimento,
    toRetornoAbatimentoConcedido,
    toRetornoRecebimentoInstrucaoCancelarAbatimento,
    toRetornoAbatimentoCancelado,
    toRetornoRecebimentoInstrucaoConcederDesconto,
    toRetornoDescontoConcedido,
    toRetornoRecebimentoInstrucaoCancelarDesconto,
    toRetornoDescontoCancelado,
    toRetornoRecebimentoInstrucaoAlterarDados,
    toRetornoDadosAlterados,
    toRetornoRecebimentoInstrucaoAlterarVencimento,
    toRetornoVencimentoAlterado,
    toRetornoAlteracaoDadosNovaEntrada,
    toRetornoAlteracaoDadosBaixa,
    toRetornoRecebimentoInstrucaoProtestar,
    toRetornoProtestado,
    toRetornoRecebimentoInstrucaoSustarProtesto,
    toRetornoProtestoSustado,
    toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
    toRetornoDebitoEmConta,
    toRetornoRecebimentoInstrucaoAlterarNomeSacado,
    toRetornoNomeSacadoAlterado,
    toRetornoRecebimentoInstrucaoAlterarEnderecoSacado,
    toRetornoEnderecoSacadoAlterado,
    toRetornoEncaminhadoACartorio,
    toRetornoRetiradoDeCartorio,
    toRetornoRecebimentoInstrucaoDispensarJuros,
    toRetornoJurosDispensados,
    toRetornoManutencaoTituloVencido,
    toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
    toRetornoTipoCobrancaAlterado,
    toRetornoDespesasProtesto,
    toRetornoDespesasSustacaoProtesto,
    toRetornoDebitoCustasAntecipadas,
    toRetornoCustasCartorioDistribuidor,
    toRetornoCustasEdital,
    toRetornoProtestoOuSustacaoEstornado,
    toRetornoDebitoTarifas,
    toRetornoAcertoDepositaria,
    toRetornoOutrasOcorrencias
};

// Money of the slip engine: fixed point with four decimal places, so cents never drift.
class TgbMoeda {
public:
    constexpr TgbMoeda() = default;
    TgbMoeda(double valor);  // rounded to four places, half away from zero
    operator double() const { return static_cast<double>(raw_) / 10000.0; }
    int64_t Bruto() const { return raw_; }  // ten-thousandths
    // Whole cents, half away from zero.
    int64_t Centavos() const;

private:
    int64_t raw_ = 0;
};

// A monochrome picture (1 = black), as the barcode picture is drawn.
struct TgbImagem {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;  // Height rows of Width pixels
    std::string Texto;            // a text drawn at the top left corner, "" when none
    bool Preto(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x] != 0; }
};

class TgbEndereco {
public:
    std::string Rua, Numero, Complemento, Bairro, Cidade;
    std::string Estado;  // at most 2 characters
    std::string CEP;     // at most 8 characters
    std::string EMail;
    void Assign(const TgbEndereco& outro) { *this = outro; }
};

// The bank of an account: its code is always empty or three characters.
class TgbBanco {
public:
    const std::string& Codigo() const { return codigo_; }
    void SetCodigo(std::string_view codigo);
    std::string Digito() const;
    std::string Nome() const;  // from the bank's rule set
    void Assign(const TgbBanco& outro) { SetCodigo(outro.codigo_); }

private:
    std::string codigo_;
};

class TgbContaBancaria {
public:
    TgbBanco Banco;
    std::string CodigoAgencia, DigitoAgencia, PostoAgencia, NumeroConta, DigitoConta, BancoCorrespondente,
        CodigoAgenciaCorrespondente, DigitoAgenciaCorrespondente, NumeroContaCorrespondente, DigitoContaCorrespondente,
        CIP, NomeCliente, TipoConta, UsoBanco, TipoContrato, NumeroContrato, DigitoContrato;
    int ImprimirDigitoBoleto = 0;  // 1 = the own number is shown with its check digit
    int NossoNumeroRegraPadrao = 0;
    std::string BoletoResponsabilidade;  // "S" = the instructions are the guarantor's

    TgbContaBancaria() = default;
    TgbContaBancaria(const TgbContaBancaria&) = delete;
    TgbContaBancaria& operator=(const TgbContaBancaria&) = delete;
    void Assign(const TgbContaBancaria& outra);
};

class TgbPessoa {
public:
    TTipoInscricao TipoInscricao = tiPessoaFisica;
    std::string NumeroCPFCGC, Nome, EnderecoCedente, RazaoSocial;
    TgbEndereco Endereco;
    TgbContaBancaria ContaBancaria;

    TgbPessoa() = default;
    virtual ~TgbPessoa() = default;
    TgbPessoa(const TgbPessoa&) = delete;
    TgbPessoa& operator=(const TgbPessoa&) = delete;
    void Assign(const TgbPessoa& outra);
};

// The beneficiary.
class TgbCedente : public TgbPessoa {
public:
    std::string CodigoConvenio, IdentificacaoEmpresa, CodigoEmpresaBanco, CodigoCedente, DigitoCodigoCedente;
    std::string LinhaDigitavelRecibPagador;  // "1" = digitable line on the payer's receipt
    bool Cedente7posicoes = false;
    void Assign(const TgbCedente& outro);
};

// The 44-digit barcode of a slip.
class TgbCobCodBar {
public:
    std::string Codigo;
    std::string LinhaDigitavel() const;
    // Interleaved 2 of 5 elements, 1 = wide, 0 = narrow, with start and stop codes; "Erro"
    // when the code holds anything but digits.
    std::string PadraoBarras() const;
    TgbImagem Imagem() const;
};

// A window holds its title as one of its components.
class TgbTitulo : public ui::Component {
public:
    ORVEX_CLASS("TgbTitulo", ui::Component)

    TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
    std::string OcorrenciaOriginal;
    std::string MotivoRejeicaoComando;
    std::string LocalPagamento = "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO";
    TgbCedente Cedente;
    TgbPessoa Sacado;
    TgbPessoa SacadoAvalista;
    std::string SeuNumero;
    std::string NossoNumero;
    std::string NumeroDocumento;
    std::string Carteira;
    TAceiteDocumento AceiteDocumento = adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
    TEspecieDocumento EspecieDocumento = edRecibo;
    core::DateTime DataProcessamento, DataDocumento, DataVencimento, DataOcorrencia, DataCredito, DataAbatimento,
        DataDesconto, DataMoraJuros, DataProtesto, DataBaixa;
    TgbMoeda ValorDocumento, ValorDespesaCobranca, ValorAbatimento, ValorDesconto, ValorMoraJuros, ValorIOF,
        ValorOutrasDespesas, ValorOutrosCreditos;
    core::StringList Instrucoes;
    TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
    TgbMoeda DescontoAbatimento;
    TgbMoeda ValorCobrado;
    std::string Parcela;
    int TipoIdentificadorBoleto = 4;
    int CobrancaRegistrada = 1;  // 1 = registered collection
    std::string DataJuliana;
    std::string ChaveASBACE;
    int GeraObsevacaoPadraoVariaveis = 0;  // 1 = add the standard observations to the instructions

    explicit TgbTitulo(ui::Component* AOwner = nullptr) : ui::Component(AOwner) {}
    // Copies every property but DataJuliana and ChaveASBACE.
    void Assign(const TgbTitulo& outro);

    std::string CalcularDigitoNossoNumero() const;
    std::string DigitoNossoNumero() const { return CalcularDigitoNossoNumero(); }
    // Composes the barcode; keeps the free field as ChaveASBACE for bank 021.
    std::unique_ptr<TgbCobCodBar> CodigoBarra();
    std::string ModuloHsbc(const std::string& Valor1, const std::string& Valor2, const std::string& Valor3) const;

    // The printed slip (gbBoleto.cpp): preview, print, or a PDF in the temporary folder whose
    // full name is returned; Operacao "I..." also prints it, "V..." also previews it.
    void Visualizar();
    void Imprimir();
    std::string GerarPDF(const std::string& Operacao, const std::string& OrigemGeracao,
                         core::StringList& MensagemInstrucao);
    // The first page of the standard layout, and its compensation slip, as PNG pictures.
    std::vector<unsigned char> ImagemBoleto();
    std::vector<unsigned char> ImagemFichaCompensacao();
};

// Owns its titles; they must have no owner component of their own.
class TgbTituloList {
public:
    TgbTituloList() = default;
    TgbTituloList(const TgbTituloList&) = delete;
    TgbTituloList& operator=(const TgbTituloList&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    TgbTitulo& operator[](int index) const { return *items_.at(static_cast<size_t>(index)); }
    TgbTitulo* Items(int index) const { return items_.at(static_cast<size_t>(index)).get(); }
    // Stores the given title itself (the list owns it from now on).
    void SetItems(int index, std::unique_ptr<TgbTitulo> titulo);
    // Appends a copy; the caller keeps its own title.
    int Add(const TgbTitulo& titulo);
    void Insert(int index, std::unique_ptr<TgbTitulo> titulo);
    int Remove(const TgbTitulo* titulo);  // frees it; the index it had, -1 when absent
    int IndexOf(const TgbTitulo* titulo) const;
    // First item from start on that is a T (exact: of that very class).
    template <class T>
    int FindInstanceOf(bool exato, int inicio = 0) const {
        for (int i = inicio < 0 ? 0 : inicio; i < Count(); ++i) {
            const TgbTitulo* t = items_[static_cast<size_t>(i)].get();
            if (exato ? typeid(*t) == typeid(T) : dynamic_cast<const T*>(t) != nullptr) return i;
        }
        return -1;
    }
    void Clear() { items_.clear(); }

private:
    std::vector<std::unique_ptr<TgbTitulo>> items_;
};

// A remittance or return file of titles.
class TgbCobranca : public ui::Component {
public:
    ORVEX_CLASS("TgbCobranca", ui::Component)
    explicit TgbCobranca(ui::Component* AOwner = nullptr) : ui::Component(AOwner) {}

    std::string NomeArquivo;
    int NumeroArquivo = 0;
    core::DateTime DataArquivo;
    TLayoutArquivo LayoutArquivo = laCNAB400;
    TTipoMovimento TipoMovimento = tmRetorno;
    TgbTituloList Titulos;

    bool GerarRemessa();
    bool LerRetorno();
    std::unique_ptr<core::StringList> Relatorio() const;
};

// What every bank rule set answers. An operation a bank does not offer keeps the base
// version, which reports it as missing.
class TgbRegrasBanco {
public:
    virtual ~TgbRegrasBanco() = default;
    virtual std::string GetNomeBanco();
    virtual std::string CalcularDigitoNossoNumero(const TgbTitulo& ATitulo);
    virtual std::string GetCampoLivreCodigoBarra(const TgbTitulo& ATitulo);
    virtual void FormatarBoleto(const TgbTitulo& ATitulo, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco);
    virtual bool GerarRemessa(TgbCobranca& ACobranca, core::StringList& Remessa);
    virtual bool LerRetorno(TgbCobranca& ACobranca, const core::StringList& Retorno);
};

// Raised by the base operations of TgbRegrasBanco; callers turn it into their own message.
class TgbOperacaoIndisponivel : public std::exception {
public:
    const char* what() const noexcept override { return "operation not available"; }
};

// The registry of bank rule sets by class name ("TgbBanco341"), filled with the 27 banks on
// first use, in their registration order.
using TgbFabricaRegras = std::function<std::unique_ptr<TgbRegrasBanco>()>;
void RegistrarClasseBanco(const std::string& nomeClasse, TgbFabricaRegras fabrica);
std::unique_ptr<TgbRegrasBanco> CriarRegrasBanco(const std::string& nomeClasse);  // nullptr when unknown
std::vector<std::string> ClassesBancoRegistradas();

// Helpers of the engine; digit routines take digits only (anything else raises core::ConvertError).
std::string CalcularFatorVencimento(core::DateTime data);
std::string Modulo10(std::string_view digitos);
std::string Modulo11(std::string_view digitos, int base = 9, bool resto = false);
std::string Modulo11Base9(std::string_view digitos);
std::string Modulo11Zero1(std::string_view digitos, int base = 9, bool resto = false);
std::string Modulo10Pesos1973(std::string_view digitos);
std::string FormatarTexto(std::string_view texto, int largura, bool esquerda, char preenchimento);
std::string AplicarMascara(std::string_view mascara, std::string_view texto);
std::string RemoverZerosEsquerda(std::string_view texto);

// Bank code padded to three digits, as the rule-set class names carry it.
std::string CodigoBancoFormatado(std::string_view codigo);
