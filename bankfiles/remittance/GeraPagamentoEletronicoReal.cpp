#include "bankfiles/remittance/GeraPagamentoEletronicoReal.h"

#include <cmath>
#include <map>
#include <set>

#include "bankfiles/remittance/Remessa.h"
#include "bankfiles/remittance/FontesRemessa.h"
#include "bankfiles/remittance/RegistrosCnab240.h"
#include "bankfiles/remittance/TextoRemessa.h"
#include "framework/Funcoes.h"
#include "platform/core/Errors.h"
#include "bankfiles/remittance/EnviarPagamentoBanco.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace real {
namespace {

using R = TRegistro;
using Campos = layout::Registro<R>;
using namespace remessa::campos;
constexpr remessa::TCampoN<R> N{};
constexpr remessa::TCampoX<R> X{};
namespace padrao = cnab240::padrao;
const auto kBanco = padrao::Banco<R>("356");

// One character of a text (1-based), trimmed; empty past its end.
std::string Caractere(const std::string& texto, int i) { return core::text::Trim(core::text::Copy(texto, i, 1)); }


// Columns 33-52 of the file and lot headers: the company's agreement.
layout::Campo<R> Convenio() {
    return X(33, 52, [](R& r) {
        return Completa_Zeros(Param(r, "CODIGO_AGENCIA", 4), 4) + Completa_Zeros(Param(r, "NUMERO_CONTA", 7), 7) + "PG";
    });
}

Campos Complemento(const std::string& modalidade) {
    Campos c = padrao::Contribuinte<R>(layout::Picture::X);
    c.push_back(X(133, 134, [](R& r) { return PrimeirosCaracteres(ModalidadeLote(r), 2); }));
    auto vp = [](int i, int f) { return N(i, f, [](R& r) { return Cents(r.Valores.ValorPagamento, 15); }); };
    if (modalidade == "17") {
        Junta(c, {N(135, 140, [](R& r) { return P(r, "EXERCICIO", 6); }), vp(141, 155),
                  N(156, 170, [](R& r) { return Cents(Adicoes(r), 15); }), NC<R>(171, 185, "0"), XC<R>(186, 230)});
    } else if (modalidade == "16") {
        Junta(c, {N(135, 142, [](R& r) { return P(r, "EXERCICIO", 8); }),
                  N(143, 159, [](R& r) { return P(r, "NUMERO_REFERENCIA_TRIBUTO", 17); }), vp(160, 174),
                  N(175, 189, [](R& r) { return Cents(Numero(r.Item, "MULTA"), 15); }),
                  N(190, 204, [](R& r) { return Cents(Numero(r.Item, "VALOR_MORA"), 15); }),
                  N(205, 212, [](R& r) { return DataItem(r, "DATA_VENCIMENTO_SEM_FORMATO"); }), XC<R>(213, 230)});
    } else if (modalidade == "18") {
        Junta(c, {N(135, 142, [](R& r) { return P(r, "EXERCICIO", 8); }),
                  N(143, 157, [](R& r) { return Cents(Numero(r.Item, "VALOR_RECEITA_BRUTA_ACUMULADA"), 15); }),
                  N(158, 164, [](R& r) {
                      const double receita = Numero(r.Item, "VALOR_RECEITA_BRUTA_ACUMULADA");
                      return core::text::FormatFloat("0000000", std::nearbyint(r.Valores.ValorPagamento / receita * 10000));
                  }),
                  vp(165, 179), N(180, 194, [](R& r) { return Cents(Numero(r.Item, "MULTA"), 15); }),
                  N(195, 209, [](R& r) { return Cents(Numero(r.Item, "VALOR_MORA"), 15); }), XC<R>(210, 230)});
    } else if (modalidade == "22" || modalidade == "23" || modalidade == "24") {
        Junta(c, {N(135, 142, [](R& r) { return DataItem(r, "DATA_VENCIMENTO_SEM_FORMATO"); }),
                  N(143, 154, [](R& r) { return Digitos(r, "INSCRICAO_ESTADUAL_TRIBUTO", 12); }),
                  N(155, 167, [](R& r) { return Digitos(r, "CODIGO_DIVIDA_ATIVA", 13); }),
                  N(168, 173, [](R& r) { return P(r, "EXERCICIO", 6); }),
                  N(174, 186, [](R& r) { return Digitos(r, "NUMERO_PARCELA_NOTIFICACAO", 13); }), vp(187, 201),
                  N(202, 215, [](R& r) { return Cents(Numero(r.Item, "VALOR_MORA"), 14); }),
                  N(216, 229, [](R& r) { return Cents(Numero(r.Item, "MULTA"), 14); }), XC<R>(230, 230)});
    } else if (modalidade == "25" || modalidade == "26" || modalidade == "27") {
        Junta(c, {N(135, 138, [](R& r) { return P(r, "EXERCICIO", 4); }),
                  N(139, 147, [](R& r) { return Digitos(r, "RENAVAM", 9); }),
                  X(148, 149, [](R& r) { return P(r, "UNIDADE_FEDERATIVA", 2); }),
                  N(150, 154, [](R& r) { return Digitos(r, "CODIGO_MUNICIPIO", 5); }),
                  N(155, 161, [](R& r) { return Digitos(r, "PLACA", 7); }),
                  X(162, 162, [](R& r) { return P(r, "NUMERO_PARCELA_NOTIFICACAO", 1); }),
                  X(163, 163, [](R& r) { return std::string(ModalidadeLote(r) == "26" ? "1" : ""); }), XC<R>(164, 230)});
    } else {
        // no complement of its own (modality "19"): blanks keep the record at 240
        Junta(c, {XC<R>(135, 230)});
    }
    return c;
}

Campos MontaN(const std::string& modalidade) {
    return padrao::SegmentoN<R>(kBanco, X(18, 37, [](R& r) { return P(r, "SEQUENCIAL_ITEM_PAGAMENTO", 20); }, true),
                                DataPagamento, [](R& r) { return Cents(r.Valores.ValorPagamento, 15); },
                                Complemento(modalidade));
}

const std::set<std::string> kModalidadesN = {"16", "17", "18", "19", "22", "23", "24", "25", "26", "27"};

}  // namespace

bool EscritoComoSegmentoN(const std::string& modalidade) { return kModalidadesN.count(modalidade) > 0; }

std::string VersaoLote(const std::string& modalidade) {
    int64_t m = 0;
    if (!core::text::TryStrToInt(core::text::Trim(modalidade), m)) return "030";
    return m == 11 || (m >= 16 && m <= 20) || (m >= 22 && m <= 27) ? "010" : "030";
}

std::string CodigoBarras(TRegistro& r) {
    const std::string banco = Completa_Zeros(Texto(r.Item, "CODIGO_BANCO_FORNECEDOR"), 3);
    const std::string livre = Completa_Brancos(MaiusculasSemAcento(Texto(r.Item, "CAMPO_LIVRE")), 25);
    std::string codigo;
    if (Numero(r.Item, "VALOR_DOCUMENTO") != 0) {
        codigo = banco + "9" + Completa_Zeros(P(r, "DIGITO_CODIGO_BARRA", 1), 1) +
                 Completa_Zeros(Texto(r.Item, "FATOR_VENCIMENTO"), 4) +
                 Completa_Zeros(ValorCentavos(Numero(r.Item, "VALOR_DOCUMENTO"), 10), 10) + livre;
    } else {
        // due-date factor: days since 07/10/1997
        const double dias = std::floor(r.Item.FieldByName("DATA_VENCIMENTO_SEM_FORMATO").AsDateTime().Value()) - 35710;
        codigo = banco + "9" + "0" + Completa_Zeros(std::to_string(static_cast<long long>(dias)), 4) +
                 Completa_Zeros(ValorCentavos(Numero(r.Item, "VALOR_BRUTO"), 10), 10) + livre;
        codigo[4] = static_cast<char>('0' + Digito_Codigo_Barras(codigo));
    }
    return MaiusculasSemAcento(codigo);
}

const layout::Registro<TRegistro>& HeaderArquivo() {
    static const Campos registro = padrao::Com<R>(
        padrao::HeaderArquivo<R>(kBanco),
        {Convenio(), XC<R>(103, 132, "ABN AMRO REAL S.A."), XC<R>(164, 166, "040"), XC<R>(167, 171, "00000")});
    return registro;
}

const layout::Registro<TRegistro>& HeaderLote() {
    static const Campos registro = padrao::Com<R>(
        padrao::HeaderLote<R>(kBanco, X(14, 16, [](R& r) { return VersaoLote(ModalidadeLote(r)); })), {Convenio()});
    return registro;
}

const layout::Registro<TRegistro>& SegmentoA() {
    static const Campos registro = padrao::Com<R>(
        padrao::SegmentoA<R>(kBanco),
        {
            X(42, 42, [](R& r) { return Caractere(Texto(r.Item, "DIGITO_CONTA_CORRENTE"), 1); }),
            X(43, 43, [](R& r) { return Caractere(Texto(r.Item, "DIGITO_CONTA_CORRENTE"), 2); }),
            N(94, 101, padrao::ItemData<R>("DATA_VENCIMENTO_SEM_FORMATO")),
            N(120, 134, [](R& r) { return Cents(r.Valores.ValorPagamento, 15); }),
        });
    return registro;
}

const layout::Registro<TRegistro>& SegmentoB() {
    static const Campos registro = padrao::Com<R>(
        padrao::SegmentoB<R>(kBanco),
        {
            X(33, 62, [](R& r) { return P(r, "ENDERECO_FORNECEDOR", 30); }, true),
            X(83, 97, [](R& r) { return P(r, "BAIRRO_FORNECEDOR", 15); }, true),
            X(98, 117, [](R& r) { return P(r, "CIDADE_FORNECEDOR", 20); }, true),
            NC<R>(128, 135, "0"),
            NC<R>(136, 150, "0"),
            N(166, 180, [](R& r) { return Cents(Deducoes(r), 15); }),
            N(196, 210, [](R& r) { return Cents(Numero(r.Item, "MULTA"), 15); }),
        });
    return registro;
}

const layout::Registro<TRegistro>& SegmentoJ() {
    static const Campos registro = padrao::Com<R>(
        padrao::SegmentoJ<R>(kBanco, N(18, 61, CodigoBarras),
                             {padrao::ItemData<R>("DATA_VENCIMENTO_SEM_FORMATO"),
                              [](R& r) { return Cents(r.Valores.ValorPagamento, 15); },
                              [](R& r) { return Cents(Deducoes(r), 15); }, [](R& r) { return Cents(Adicoes(r), 15); },
                              DataPagamento, [](R& r) { return Cents(Numero(r.Item, "VALOR_DOCUMENTO"), 15); }}),
        {X(203, 222, [](R& r) { return P(r, "NOSSO_NUMERO", 20); })});
    return registro;
}

const layout::Registro<TRegistro>& SegmentoO() {
    static const Campos registro =
        padrao::SegmentoO<R>(kBanco, X(18, 61, [](R& r) { return P(r, "CODIGO_BARRA_BOLETO", 44); }, true),
                             [](R& r) { return Cents(r.Valores.ValorPagamento, 15); });
    return registro;
}

const layout::Registro<TRegistro>& SegmentoW() {
    static const Campos registro = padrao::SegmentoW<R>(kBanco);
    return registro;
}

const layout::Registro<TRegistro>& SegmentoN(const std::string& modalidade) {
    static const std::map<std::string, Campos> registros = [] {
        std::map<std::string, Campos> m;
        for (const auto& mod : kModalidadesN) m.emplace(mod, MontaN(mod));
        return m;
    }();
    auto it = registros.find(modalidade);
    return it != registros.end() ? it->second : registros.at("19");
}

const layout::Registro<TRegistro>& TrailerLote() {
    static const Campos registro = padrao::TrailerLote<R>(kBanco);
    return registro;
}

const layout::Registro<TRegistro>& TrailerArquivo() {
    static const Campos registro = padrao::TrailerArquivo<R>(kBanco, &R::QtdeRegistros);
    return registro;
}

}  // namespace real

void GeraPagamentoEletronicoReal(TF_Enviar_Pagamento_Banco& pagamento, TF_Enviar_Pagamento_Banco_Senha& senha) {
    TOpcoesRemessa opcoes;
    opcoes.Programa = "7863";
    opcoes.MensagemModalidade = "Modalidade/Lançamento de pagamento inválida ou não preenchida!";
    opcoes.SemItens = TTesteSemItens::Nenhum;
    opcoes.ChecaItem = [](TContextoRemessa&, db::DataSet& item, const std::string&) {
        // the DARF Simples percentage divides by the gross revenue
        if (remessa::Texto(item, "MODALIDADE_PAGAMENTO") == "18" && remessa::Numero(item, "VALOR_RECEITA_BRUTA_ACUMULADA") == 0)
            Grava_Log_Remessa("É necessário informar a \"Receita Bruta Acumulada\" (diferente de zero) na modalidade de pagamento!",
                              remessa::Numero(item, "SEQUENCIAL_TITULO_PAGAR"), remessa::Numero(item, "CODIGO_FORNECEDOR"));
    };
    opcoes.EscreveRegistros = [](TContextoRemessa& ctx) {
        auto& senha = ctx.Senha;
        auto& pag = ctx.Pagamento;
        db::DataSet& item = pag.Q_Arquivo;
        senha.ValorTotalRemessa = remessa::Numero(item, "VALOR_TOTAL");
        senha.ValorGerado = 0;
        senha.QtdeRegistrosControle = 0;
        senha.QtdeRegistros = 0;
        QtdeDetalhes = 0;
        TValoresPagamento valores;
        real::TRegistro r{pag.Q_Pagamento, pag.Q_Parametro, pag.Q_Lote, item, valores, core::Clock::Now()};
        auto controle = [&](const layout::Registro<real::TRegistro>& registro) {
            senha.QtdeRegistros += 1;
            senha.QtdeRegistrosControle += 1;
            r.QtdeRegistros = senha.QtdeRegistros;
            ctx.Escreve(layout::Preenche(registro, r));
        };
        auto detalhe = [&](const layout::Registro<real::TRegistro>& registro) {
            ctx.Escreve(layout::Preenche(registro, r));
            senha.QtdeRegistros += 1;
            QtdeDetalhes += 1;
            r.QtdeRegistrosLote += 1;
        };
        try {
            auto& lote = pag.Q_Lote;
            lote.Close();
            lote.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(remessa::Numero(pag.Q_Pagamento, "SEQUENCIAL_PAGAMENTO"));
            lote.Open();
            bool primeiro = true;
            for (lote.First(); !lote.Eof(); lote.Next()) {
                if (primeiro) controle(real::HeaderArquivo());
                primeiro = false;
                r.QtdeRegistrosLote = 1;
                controle(real::HeaderLote());
                r.QtdeRegistrosLote += 1;
                r.SomaLote = 0;
                const std::string modalidade = remessa::Texto(lote, "MODALIDADE_PAGAMENTO");
                pag.Q_Arquivo.Close();
                pag.Q_Arquivo.SQL().Clear();
                pag.Q_Arquivo.SetSQLText(pag.SQLArquivoOriginal);
                pag.Q_Arquivo.SQL().Add("WHERE V.FINALIDADE_DOC = :FINALIDADE_DOC");
                pag.Q_Arquivo.SQL().Add("  AND V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO ");
                pag.Q_Arquivo.ParamByName("SEQUENCIAL_PAGAMENTO").SetAsFloat(remessa::Numero(pag.Q_Pagamento, "SEQUENCIAL_PAGAMENTO"));
                pag.Q_Arquivo.ParamByName("DATA_PAGAMENTO").SetAsDateTime(ctx.DataPagamento);
                pag.Q_Arquivo.ParamByName("FINALIDADE_DOC").SetAsString(remessa::Texto(lote, "FINALIDADE_DOC"));
                pag.Q_Arquivo.ParamByName("MODALIDADE_PAGAMENTO").SetAsString(modalidade);
                pag.Q_Arquivo.Open();
                r.Sequencia = 0;
                for (item.First(); !item.Eof(); item.Next()) {
                    r.Sequencia += 1;
                    valores = CalculaValorPagamento(item, ctx.DataPagamento);
                    senha.ValorGerado += remessa::Numero(item, "VALOR_BRUTO");
                    if (modalidade == "30" || modalidade == "31") {
                        detalhe(real::SegmentoJ());
                    } else if (modalidade == "11") {
                        detalhe(real::SegmentoO());
                        if (remessa::Numero(item, "PAGAMENTO_FGTS") == 1) {
                            r.Sequencia += 1;
                            detalhe(real::SegmentoW());
                        }
                    } else if (real::EscritoComoSegmentoN(modalidade)) {
                        detalhe(real::SegmentoN(modalidade));
                    } else {
                        detalhe(real::SegmentoA());
                        r.Sequencia += 1;
                        detalhe(real::SegmentoB());
                    }
                    r.SomaLote += valores.ValorPagamento;
                }
                controle(real::TrailerLote());
                r.QtdeRegistrosLote = 1;
                r.SomaLote = 0;
            }
            senha.QtdeRegistros += 1;
            senha.QtdeRegistrosControle += 1;
            r.QtdeRegistros = senha.QtdeRegistros;
            ctx.Escreve(layout::Preenche(real::TrailerArquivo(), r));
        } catch (const core::Abort&) {
            throw;
        } catch (const std::exception&) {
            // writing stops here; the validation rejects what was written
        }
    };
    ExecutaRemessa(pagamento, senha, opcoes);
}
