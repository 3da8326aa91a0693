#pragma once
// The FEBRABAN CNAB 240 records as the standard lays them out, once for every bank's writer:
// the control columns every record opens with, the company's inscription and account in the
// headers, its address in the lot header, the lot and file totals in the trailers and the
// frame of segment N. A bank gives what it writes differently as data (its code, a constant,
// a picture) or as a source of its own; a field common to all banks lives here only.
//
// The pieces are generic over the writer's record context, which holds the data sets by
// reference or by pointer and derives the lot counters (Sequencia, QtdeRegistrosLote,
// SomaLote) and the clock of the run (Agora).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "bankfiles/remittance/Layout.h"
#include "bankfiles/remittance/TextoRemessa.h"
#include "framework/Funcoes.h"
#include "platform/core/Text.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"

namespace cnab240::padrao {

template <class R>
using Fonte = std::function<std::string(R&)>;

// A data set of the context, held by reference or by pointer.
inline db::DataSet& Ds(db::DataSet& ds) { return ds; }
inline db::DataSet& Ds(db::DataSet* ds) { return *ds; }

// The fields of parte after those of destino.
template <class R>
void Acrescenta(layout::Registro<R>& destino, layout::Registro<R> parte) {
    for (auto& campo : parte) destino.push_back(std::move(campo));
}

template <class R>
std::string Conta(R& r, const char* coluna) {
    return Ds(r.Parametro).FieldByName(coluna).AsString();
}
template <class R>
std::string NumeroLote(R& r) {
    return Ds(r.Lote).FieldByName("NUMERO_LOTE").AsString();
}
template <class R>
std::string ModalidadeLote(R& r) {
    return Ds(r.Lote).FieldByName("MODALIDADE_PAGAMENTO").AsString();
}
inline std::string Inteiro(double v) { return core::text::IntToStr(static_cast<int64_t>(v)); }

// Item columns as the records read them.
template <class R>
std::string ItemCentavos(R& r, const char* coluna, int n) {
    auto& f = Ds(r.Item).FieldByName(coluna);
    return ValorCentavos(f.IsNull() ? 0.0 : f.AsFloat(), n);
}
template <class R>
std::string ItemDigitos(R& r, const char* coluna, int n) {
    return PrimeirosCaracteres(SomenteNumeros(Ds(r.Item).FieldByName(coluna).AsString()), n);
}
template <class R>
std::string ItemPrimeiros(R& r, const char* coluna, int n) {
    return PrimeirosCaracteres(Ds(r.Item).FieldByName(coluna).AsString(), n);
}
template <class R>
std::string ItemVencimento(R& r) {
    return FormataDataRemessa(Ds(r.Item).FieldByName("DATA_VENCIMENTO_SEM_FORMATO").AsDateTime(), "DDMMYYYY");
}
template <class R>
std::string MoraMaisOutras(R& r, int n) {
    auto num = [&r](const char* coluna) {
        auto& f = Ds(r.Item).FieldByName(coluna);
        return f.IsNull() ? 0.0 : f.AsFloat();
    };
    return ValorCentavos(num("VALOR_MORA") + num("VALOR_OUTRAS_ENTIDADES"), n);
}

// ---- control columns 1-17

// Columns 1-17 of the file header and trailer: the bank, lot "0000" or "9999", the record type.
template <class R>
layout::Registro<R> ControleArquivo(Fonte<R> banco, const char* lote, const char* tipo) {
    return {layout::N<R>(1, 3, std::move(banco)), layout::NC<R>(4, 7, lote), layout::NC<R>(8, 8, tipo),
            layout::XC<R>(9, 17)};
}

// Columns 1-8 of a lot's records: the bank, the lot's number, the record type.
template <class R>
layout::Registro<R> ControleLote(Fonte<R> banco, const char* tipo) {
    return {layout::N<R>(1, 3, std::move(banco)), layout::N<R>(4, 7, NumeroLote<R>), layout::NC<R>(8, 8, tipo)};
}

// Columns 1-14 of a detail record: the lot's control, the record's number within the lot and
// the segment's letter.
template <class R>
layout::Registro<R> InicioDetalhe(Fonte<R> banco, const char* segmento) {
    layout::Registro<R> r = ControleLote<R>(std::move(banco), "3");
    r.push_back(layout::N<R>(9, 13, [](R& c) { return Inteiro(c.Sequencia); }));
    r.push_back(layout::XC<R>(14, 14, segmento));
    return r;
}

// Columns 9-17 of the lot header: credit operation, the service (finalidade), the lot's
// modality, the layout version the bank gives (columns 14-16), a blank.
template <class R>
layout::Registro<R> ServicoLote(Fonte<R> finalidade, layout::Campo<R> versao) {
    return {layout::XC<R>(9, 9, "C"), layout::N<R>(10, 11, std::move(finalidade)), layout::N<R>(12, 13, ModalidadeLote<R>),
            std::move(versao), layout::XC<R>(17, 17)};
}
template <class R>
Fonte<R> FinalidadeLote() {
    return [](R& r) { return Ds(r.Lote).FieldByName("FINALIDADE_DOC").AsString(); };
}

// ---- the company in both headers

// Columns 18-32: kind of inscription and CNPJ.
template <class R>
layout::Registro<R> Inscricao() {
    return {layout::N<R>(18, 18, [](R& r) { return core::text::IntToStr(Ds(r.Parametro).FieldByName("TIPO_INSCRICAO_EMPRESA").AsInteger()); }),
            layout::N<R>(19, 32, [](R& r) { return PrimeirosCaracteres(SomenteNumeros(Conta(r, "CNPJ_EMPRESA")), 14); })};
}

// Columns 73-102: the company's name.
template <class R>
layout::Campo<R> RazaoSocial() {
    return layout::X<R>(73, 102, [](R& r) { return PrimeirosCaracteres(Conta(r, "RAZAO_SOCIAL_EMPRESA"), 30); }, true);
}

// Columns 53-102: agency and its digit, account and its two digits, the company's name.
template <class R>
layout::Registro<R> ContaEmpresa() {
    return {layout::N<R>(53, 57, [](R& r) { return PrimeirosCaracteres(Conta(r, "CODIGO_AGENCIA"), 5); }),
            layout::X<R>(58, 58, [](R& r) { return PrimeirosCaracteres(Conta(r, "DIGITO_AGENCIA"), 1); }),
            layout::N<R>(59, 70, [](R& r) { return PrimeirosCaracteres(Conta(r, "NUMERO_CONTA"), 12); }),
            layout::X<R>(71, 71, [](R& r) { return MaiusculasSemAcento(core::text::Copy(Conta(r, "DIGITO_CONTA"), 1, 1)); }),
            layout::X<R>(72, 72, [](R& r) { return MaiusculasSemAcento(core::text::Copy(Conta(r, "DIGITO_CONTA"), 2, 1)); }),
            RazaoSocial<R>()};
}

// Columns 18-102 of both headers; the agreement (33-52) is the bank's.
template <class R>
layout::Registro<R> Empresa(layout::Campo<R> convenio) {
    layout::Registro<R> r = Inscricao<R>();
    r.push_back(std::move(convenio));
    Acrescenta(r, ContaEmpresa<R>());
    return r;
}

// Columns 143-157 of the file header: remittance ("1"), date and time of the file.
template <class R>
layout::Registro<R> DataHoraArquivo() {
    return {layout::NC<R>(143, 143, "1"),
            layout::N<R>(144, 151, [](R& r) { return FormataDataRemessa(r.Agora, "DDMMYYYY"); }),
            layout::N<R>(152, 157, [](R& r) { return core::text::FormatDateTime("hhnnss", r.Agora); })};
}

// Columns 158-163 of the file header: the run's number.
template <class R>
layout::Campo<R> NumeroArquivo() {
    return layout::N<R>(158, 163, [](R& r) { return Ds(r.Pagamento).FieldByName("NUMERO_PAGAMENTO").AsString(); });
}

// ---- the company's address in the lot header

// Columns 143-172: the street.
template <class R>
layout::Campo<R> Logradouro() {
    return layout::X<R>(143, 172, [](R& r) { return PrimeirosCaracteres(Conta(r, "ENDERECO"), 30); }, true);
}

// Columns 193-222: city, CEP and its complement, state.
template <class R>
layout::Registro<R> CidadeCepUf() {
    return {layout::X<R>(193, 212, [](R& r) { return PrimeirosCaracteres(Conta(r, "CIDADE"), 20); }, true),
            layout::N<R>(213, 217, [](R& r) { return Conta(r, "CEP"); }),
            layout::N<R>(218, 220, [](R& r) { return Conta(r, "COMPLEMENTO_CEP"); }),
            layout::X<R>(221, 222, [](R& r) { return PrimeirosCaracteres(Conta(r, "UF"), 2); }, true)};
}

// Columns 143-222 for the banks that leave number and complement (173-192) blank.
template <class R>
layout::Registro<R> EnderecoEmpresa() {
    layout::Registro<R> r = {Logradouro<R>(), layout::XC<R>(173, 192)};
    Acrescenta(r, CidadeCepUf<R>());
    return r;
}

// ---- trailers

// Columns 1-23 of the lot trailer: the lot's control and its record count.
template <class R>
layout::Registro<R> InicioTrailerLote(Fonte<R> banco) {
    layout::Registro<R> r = ControleLote<R>(std::move(banco), "5");
    r.push_back(layout::XC<R>(9, 17));
    r.push_back(layout::N<R>(18, 23, [](R& c) { return Inteiro(c.QtdeRegistrosLote); }));
    return r;
}

// Columns 24-59 of the lot trailer: the lot's sum in cents, no quantity of currency.
template <class R>
layout::Registro<R> SomaLote() {
    return {layout::N<R>(24, 41, [](R& r) { return ValorCentavos(r.SomaLote, 18); }), layout::NC<R>(42, 59, "0")};
}

// Columns 1-29 of the file trailer: its control, the lots and the records of the file, as the
// context counts them (registros).
template <class R>
layout::Registro<R> InicioTrailerArquivo(Fonte<R> banco, double R::*registros) {
    layout::Registro<R> r = ControleArquivo<R>(std::move(banco), "9999", "9");
    r.push_back(layout::N<R>(18, 23, [](R& c) { return Ds(c.Lote).FieldByName("QTDE_LOTES").AsString(); }));
    r.push_back(layout::N<R>(24, 29, [registros](R& c) { return Inteiro(c.*registros); }));
    return r;
}

// ---- segments A, J and O

// The favoured party's name, 30 characters upper case (A 44-73, J and O 62-91).
template <class R>
layout::Campo<R> NomeFavorecido(int inicio) {
    return layout::X<R>(inicio, inicio + 29,
                        [](R& r) { return PrimeirosCaracteres(Ds(r.Item).FieldByName("RAZAO_SOCIAL_FAVORECIDO").AsString(), 30); },
                        true);
}

// Columns 102-177 of segment A: currency, no quantity of it, the value the bank gives, then
// the bank's own number and the effective date and value, which a remittance leaves empty.
template <class R>
layout::Registro<R> ValoresA(Fonte<R> valor) {
    return {layout::XC<R>(102, 104, "BRL"), layout::NC<R>(105, 119, "0"), layout::N<R>(120, 134, std::move(valor)),
            layout::XC<R>(135, 154), layout::NC<R>(155, 162, "0"), layout::NC<R>(163, 177, "0")};
}

// Columns 62-182 of segment J: the payee, and the due date, nominal value, discount,
// surcharge, payment date and paid value as the bank reckons them; no quantity of currency.
template <class R>
struct TValoresJ {
    Fonte<R> Vencimento;
    Fonte<R> Nominal;
    Fonte<R> Desconto;
    Fonte<R> Acrescimo;
    Fonte<R> DataPagamento;
    Fonte<R> Pago;
};
template <class R>
layout::Registro<R> ValoresJ(TValoresJ<R> v) {
    return {NomeFavorecido<R>(62),
            layout::N<R>(92, 99, std::move(v.Vencimento)),
            layout::N<R>(100, 114, std::move(v.Nominal)),
            layout::N<R>(115, 129, std::move(v.Desconto)),
            layout::N<R>(130, 144, std::move(v.Acrescimo)),
            layout::N<R>(145, 152, std::move(v.DataPagamento)),
            layout::N<R>(153, 167, std::move(v.Pago)),
            layout::NC<R>(168, 182, "0")};
}

// Segment O (a utility bill or tax with barcode), dated by the item's due date and the run's
// payment date; the barcode and the value are the bank's.
template <class R>
layout::Registro<R> SegmentoO(Fonte<R> banco, layout::Campo<R> codigoBarras, Fonte<R> valor) {
    layout::Registro<R> r = InicioDetalhe<R>(std::move(banco), "O");
    Acrescenta(r, {
             layout::XC<R>(15, 15, "0"),
             layout::XC<R>(16, 17, "00"),
             std::move(codigoBarras),
             NomeFavorecido<R>(62),
             layout::N<R>(92, 99, ItemVencimento<R>),
             layout::N<R>(100, 107, [](R& c) { return FormataDataRemessa(Ds(c.Pagamento).FieldByName("DATA_PAGAMENTO").AsDateTime(), "DDMMYYYY"); }),
             layout::N<R>(108, 122, std::move(valor)),
             layout::X<R>(123, 142, [](R& c) { return ItemPrimeiros(c, "SEQUENCIAL_ITEM_PAGAMENTO", 20); }, true),
             layout::X<R>(143, 162, [](R& c) { return ItemPrimeiros(c, "NOSSO_NUMERO", 20); }),
             layout::XC<R>(163, 230),
             layout::XC<R>(231, 240),
         });
    return r;
}

// Segment W: the FGTS complement of a tax payment.
template <class R>
layout::Registro<R> SegmentoW(Fonte<R> banco) {
    layout::Registro<R> r = InicioDetalhe<R>(std::move(banco), "W");
    Acrescenta(r, {
             layout::XC<R>(15, 15, "1"),
             layout::XC<R>(16, 16, "1"),
             layout::XC<R>(17, 176),
             layout::XC<R>(177, 178, "01"),
             layout::X<R>(179, 184, [](R& c) { return ItemPrimeiros(c, "CODIGO_RECEITA_TRIBUTO", 6); }),
             layout::X<R>(185, 186, [](R& c) { return ItemPrimeiros(c, "TIPO_CONTRIBUINTE", 2); }),
             layout::X<R>(187, 200, [](R& c) { return PrimeirosCaracteres(SomenteAlfanumericos(Ds(c.Item).FieldByName("ID_CONTRIBUINTE").AsString()), 14); }),
             layout::X<R>(201, 216, [](R& c) { return ItemPrimeiros(c, "ID_FGTS", 16); }),
             layout::N<R>(217, 225, [](R& c) { return ItemPrimeiros(c, "NUMERO_LACRE_CONECT_SOCIAL", 9); }),
             layout::N<R>(226, 227, [](R& c) { return ItemPrimeiros(c, "DIGITO_LACRE_CONECT_SOCIAL", 2); }),
             layout::XC<R>(228, 228),
             layout::XC<R>(229, 230),
             layout::XC<R>(231, 240),
         });
    return r;
}

// ---- segment N

// Columns 15-110 of segment N: movement, the item's reference (18-37), the taxpayer's name,
// the payment's date and value; the bank gives the reference, the date and the value.
template <class R>
layout::Registro<R> ComecoN(layout::Campo<R> referencia, Fonte<R> dataPagamento, Fonte<R> valor) {
    return {layout::NC<R>(15, 15, "0"),
            layout::NC<R>(16, 17, "00"),
            std::move(referencia),
            layout::XC<R>(38, 57),
            layout::X<R>(58, 87, [](R& r) { return PrimeirosCaracteres(Ds(r.Item).FieldByName("NOME_CONTRIBUINTE").AsString(), 30); }, true),
            layout::N<R>(88, 95, std::move(dataPagamento)),
            layout::N<R>(96, 110, std::move(valor))};
}

// Columns 111-132 of every tax block: revenue code (the bank's picture), kind and id of the
// taxpayer.
template <class R>
layout::Registro<R> Contribuinte(layout::Picture receita) {
    auto item = [](R& r, const char* coluna) { return Ds(r.Item).FieldByName(coluna).AsString(); };
    return {{111, 116, receita, false, [item](R& r) { return PrimeirosCaracteres(item(r, "CODIGO_RECEITA_TRIBUTO"), 6); }},
            layout::N<R>(117, 118, [item](R& r) { return PrimeirosCaracteres(item(r, "TIPO_CONTRIBUINTE"), 2); }),
            layout::N<R>(119, 132, [item](R& r) { return PrimeirosCaracteres(SomenteNumeros(item(r, "ID_CONTRIBUINTE")), 14); })};
}

// Segment N: its frame around the tax block of columns 111-230.
template <class R>
layout::Registro<R> SegmentoN(Fonte<R> banco, layout::Campo<R> referencia, Fonte<R> dataPagamento, Fonte<R> valor,
                              layout::Registro<R> tributo) {
    layout::Registro<R> r = InicioDetalhe<R>(std::move(banco), "N");
    Acrescenta(r, ComecoN<R>(std::move(referencia), std::move(dataPagamento), std::move(valor)));
    Acrescenta(r, std::move(tributo));
    r.push_back(layout::XC<R>(231, 240));
    return r;
}

// Columns 133-230 of the tax blocks alike in the banks that write them.

// DARF: modality, period, reference (the bank's picture), value, fine, interest and other
// entities, due date.
template <class R>
layout::Registro<R> TributoDarf(layout::Picture referencia) {
    return {layout::X<R>(133, 134, ModalidadeLote<R>),
            layout::N<R>(135, 142, [](R& r) { return ItemPrimeiros(r, "EXERCICIO", 8); }),
            {143, 159, referencia, false, [](R& r) { return ItemPrimeiros(r, "NUMERO_REFERENCIA_TRIBUTO", 17); }},
            layout::N<R>(160, 174, [](R& r) { return ItemCentavos(r, "VALOR_BRUTO", 15); }),
            layout::N<R>(175, 189, [](R& r) { return ItemCentavos(r, "MULTA", 15); }),
            layout::N<R>(190, 204, [](R& r) { return MoraMaisOutras(r, 15); }),
            layout::N<R>(205, 212, ItemVencimento<R>),
            layout::XC<R>(213, 230)};
}

// DARF Simples: the share of the gross revenue (158-164) is the bank's.
template <class R>
layout::Registro<R> TributoDarfSimples(layout::Campo<R> percentual) {
    return {layout::X<R>(133, 134, ModalidadeLote<R>),
            layout::N<R>(135, 142, [](R& r) { return ItemPrimeiros(r, "EXERCICIO", 8); }),
            layout::N<R>(143, 157, [](R& r) { return ItemCentavos(r, "VALOR_RECEITA_BRUTA_ACUMULADA", 15); }),
            std::move(percentual),
            layout::N<R>(165, 179, [](R& r) { return ItemCentavos(r, "VALOR_BRUTO", 15); }),
            layout::N<R>(180, 194, [](R& r) { return ItemCentavos(r, "MULTA", 15); }),
            layout::N<R>(195, 209, [](R& r) { return MoraMaisOutras(r, 15); }),
            layout::XC<R>(210, 230)};
}

// GPS: modality, period, value, other entities, no monetary update.
template <class R>
layout::Registro<R> TributoGps() {
    return {layout::X<R>(133, 134, ModalidadeLote<R>),
            layout::N<R>(135, 140, [](R& r) { return ItemPrimeiros(r, "EXERCICIO", 6); }),
            layout::N<R>(141, 155, [](R& r) { return ItemCentavos(r, "VALOR_BRUTO", 15); }),
            layout::N<R>(156, 170, [](R& r) { return ItemCentavos(r, "VALOR_OUTRAS_ENTIDADES", 15); }),
            layout::NC<R>(171, 185, "0"),
            layout::XC<R>(186, 230)};
}

// DARJ: no modality code.
template <class R>
layout::Registro<R> TributoDarj() {
    return {layout::N<R>(133, 140, [](R& r) { return ItemDigitos(r, "INSCRICAO_ESTADUAL_TRIBUTO", 8); }),
            layout::N<R>(141, 156, [](R& r) { return ItemDigitos(r, "NUMERO_TITULO", 16); }),
            layout::N<R>(157, 171, [](R& r) { return ItemCentavos(r, "VALOR_BRUTO", 15); }),
            layout::NC<R>(172, 186, "0"),
            layout::N<R>(187, 201, [](R& r) { return ItemCentavos(r, "VALOR_MORA", 15); }),
            layout::N<R>(202, 216, [](R& r) { return ItemCentavos(r, "MULTA", 15); }),
            layout::N<R>(217, 224, ItemVencimento<R>),
            layout::N<R>(225, 230, [](R& r) { return ItemPrimeiros(r, "EXERCICIO", 6); })};
}

// GARE-SP (ICMS, dívida ativa, parcelamento).
template <class R>
layout::Registro<R> TributoGare() {
    return {layout::N<R>(133, 134, ModalidadeLote<R>),
            layout::N<R>(135, 142, ItemVencimento<R>),
            layout::N<R>(143, 154, [](R& r) { return ItemDigitos(r, "INSCRICAO_ESTADUAL_TRIBUTO", 12); }),
            layout::N<R>(155, 167, [](R& r) { return ItemDigitos(r, "CODIGO_DIVIDA_ATIVA", 13); }),
            layout::N<R>(168, 173, [](R& r) { return ItemPrimeiros(r, "EXERCICIO", 6); }),
            layout::N<R>(174, 186, [](R& r) { return ItemDigitos(r, "NUMERO_PARCELA_NOTIFICACAO", 13); }),
            layout::N<R>(187, 201, [](R& r) { return ItemCentavos(r, "VALOR_BRUTO", 15); }),
            layout::N<R>(202, 215, [](R& r) { return MoraMaisOutras(r, 14); }),
            layout::N<R>(216, 229, [](R& r) { return ItemCentavos(r, "MULTA", 14); }),
            layout::XC<R>(230, 230)};
}

// ---- whole records
//
// The headers, the trailers and segments A, B, J and J-52 as the standard lays them out,
// columns 1 to 240, with the sources most banks give (the headers read what the generic
// writer reads from the account). A bank lays its own fields over them with Com; a field
// common to all banks is changed here only.

// The record with the bank's fields in place of every standard field they overlap. The bank's
// fields must cover what they displace: the writers' record checks find any gap.
template <class R>
layout::Registro<R> Com(layout::Registro<R> base, layout::Registro<R> proprios) {
    std::erase_if(base, [&proprios](const layout::Campo<R>& c) {
        for (const auto& p : proprios)
            if (c.Inicio <= p.Fim && p.Inicio <= c.Fim) return true;
        return false;
    });
    Acrescenta(base, std::move(proprios));
    std::stable_sort(base.begin(), base.end(),
                     [](const layout::Campo<R>& a, const layout::Campo<R>& b) { return a.Inicio < b.Inicio; });
    return base;
}

// The fields of a record within columns inicio-fim, for a writer that fills them as one.
template <class R>
layout::Registro<R> Faixa(const layout::Registro<R>& registro, int inicio, int fim) {
    layout::Registro<R> r;
    for (const auto& c : registro)
        if (c.Inicio >= inicio && c.Fim <= fim) r.push_back(c);
    return r;
}

template <class R>
std::string ItemTexto(R& r, const char* coluna) {
    return Ds(r.Item).FieldByName(coluna).AsString();
}
// "1" for a person (F), "2" for a company.
template <class R>
Fonte<R> Pessoa(const char* coluna) {
    return [coluna](R& r) { return std::string(ItemTexto(r, coluna) == "F" ? "1" : "2"); };
}
// Accents removed, then the first n characters; the field upper-cases them.
template <class R>
Fonte<R> ItemPlano(const char* coluna, int n) {
    return [coluna, n](R& r) { return PrimeirosCaracteres(RemoveAcentos(ItemTexto(r, coluna)), n); };
}
template <class R>
Fonte<R> ItemDigitosF(const char* coluna, int n) {
    return [coluna, n](R& r) { return ItemDigitos(r, coluna, n); };
}
template <class R>
Fonte<R> ItemData(const char* coluna) {
    return [coluna](R& r) { return FormataDataRemessa(Ds(r.Item).FieldByName(coluna).AsDateTime(), "DDMMYYYY"); };
}
template <class R>
Fonte<R> ItemCentavosF(const char* coluna, int n) {
    return [coluna, n](R& r) { return ItemCentavos(r, coluna, n); };
}
// One character of the trimmed account digit (1-based); empty past its end.
template <class R>
std::string DigitoConta(R& r, int posicao) {
    return core::text::Copy(core::text::Trim(ItemTexto(r, "DIGITO_CONTA_CORRENTE")), posicao, 1);
}

template <class R>
layout::Registro<R> HeaderArquivo(Fonte<R> banco) {
    layout::Registro<R> r = ControleArquivo<R>(std::move(banco), "0000", "0");
    Acrescenta(r, Empresa<R>(layout::X<R>(33, 52, [](R& c) { return Conta(c, "CODIGO_CONVENIO_PAGAMENTO"); })));
    Acrescenta(r, {layout::X<R>(103, 132, [](R& c) { return PrimeirosCaracteres(Conta(c, "BANCO"), 30); }, true),
                   layout::XC<R>(133, 142)});
    Acrescenta(r, DataHoraArquivo<R>());
    Acrescenta(r, {NumeroArquivo<R>(), layout::N<R>(164, 166, [](R& c) { return Conta(c, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR"); }),
                   layout::N<R>(167, 171, [](R& c) { return Conta(c, "DENSIDADE_GRAVACAO_PAGFOR"); }),
                   layout::XC<R>(172, 191), layout::XC<R>(192, 211), layout::XC<R>(212, 240)});
    return r;
}

// The lot header; the layout version (columns 14-16) is the bank's.
template <class R>
layout::Registro<R> HeaderLote(Fonte<R> banco, layout::Campo<R> versao) {
    layout::Registro<R> r = ControleLote<R>(std::move(banco), "1");
    Acrescenta(r, ServicoLote<R>(FinalidadeLote<R>(), std::move(versao)));
    Acrescenta(r, Empresa<R>(layout::X<R>(33, 52, [](R& c) { return Conta(c, "CODIGO_CONVENIO_PAGAMENTO"); })));
    Acrescenta(r, {layout::XC<R>(103, 142), Logradouro<R>(), layout::XC<R>(173, 177), layout::XC<R>(178, 192)});
    Acrescenta(r, CidadeCepUf<R>());
    Acrescenta(r, {layout::XC<R>(223, 224), layout::XC<R>(225, 240)});
    return r;
}

template <class R>
layout::Registro<R> TrailerLote(Fonte<R> banco) {
    layout::Registro<R> r = InicioTrailerLote<R>(std::move(banco));
    Acrescenta(r, SomaLote<R>());
    Acrescenta(r, {layout::NC<R>(60, 65, "0"), layout::XC<R>(66, 230), layout::XC<R>(231, 240)});
    return r;
}

template <class R>
layout::Registro<R> TrailerArquivo(Fonte<R> banco, double R::*registros) {
    layout::Registro<R> r = InicioTrailerArquivo<R>(std::move(banco), registros);
    Acrescenta(r, {layout::NC<R>(30, 35, "0"), layout::XC<R>(36, 240)});
    return r;
}

// Segment A: a credit to the favoured party's account.
template <class R>
layout::Registro<R> SegmentoA(Fonte<R> banco) {
    layout::Registro<R> r = InicioDetalhe<R>(std::move(banco), "A");
    Acrescenta(r, {
             layout::XC<R>(15, 15, "0"),
             layout::XC<R>(16, 17, "00"),
             layout::N<R>(18, 20, [](R& c) { return ItemPrimeiros(c, "CODIGO_COMPENSACAO", 3); }),
             layout::N<R>(21, 23, [](R& c) { return ItemTexto(c, "CODIGO_BANCO_FORNECEDOR"); }),
             layout::N<R>(24, 28, [](R& c) { return ItemTexto(c, "CODIGO_AGENCIA_FORNECEDOR"); }),
             layout::X<R>(29, 29, [](R& c) { return ItemPrimeiros(c, "DIGITO_AGENCIA_FORNECEDOR", 1); }),
             layout::N<R>(30, 41, [](R& c) { return ItemTexto(c, "CONTA_CORRENTE"); }),
             layout::X<R>(42, 42, [](R& c) { return DigitoConta(c, 1); }),
             layout::X<R>(43, 43, [](R& c) { return DigitoConta(c, 2); }),
             NomeFavorecido<R>(44),
             layout::X<R>(74, 93, [](R& c) { return core::text::Trim(ItemTexto(c, "SEQUENCIAL_ITEM_PAGAMENTO")); }),
             layout::N<R>(94, 101, ItemData<R>("DATA_PAGAMENTO_SEM_FORMATO")),
         });
    Acrescenta(r, ValoresA<R>(ItemCentavosF<R>("VALOR_BRUTO", 15)));
    Acrescenta(r, {layout::XC<R>(178, 217), layout::XC<R>(218, 219), layout::XC<R>(220, 224),
                                           layout::XC<R>(225, 226), layout::XC<R>(227, 229), layout::XC<R>(230, 230, "0"),
                                           layout::XC<R>(231, 240)});
    return r;
}

// Segment B: the favoured party's id and address, then the amounts of a slip.
template <class R>
layout::Registro<R> SegmentoB(Fonte<R> banco) {
    auto cep = [](R& c) { return FormataCep(ItemTexto(c, "CEP_FORNECEDOR")); };
    layout::Registro<R> r = InicioDetalhe<R>(std::move(banco), "B");
    Acrescenta(r, {
             layout::XC<R>(15, 17),
             layout::N<R>(18, 18, Pessoa<R>("TIPO_PESSOA_FAVORECIDO")),
             layout::N<R>(19, 32, ItemDigitosF<R>("CNPJ_FAVORECIDO", 14)),
             layout::X<R>(33, 62, ItemPlano<R>("ENDERECO_FORNECEDOR", 30), true),
             layout::XC<R>(63, 67),
             layout::XC<R>(68, 82),
             layout::X<R>(83, 97, ItemPlano<R>("BAIRRO_FORNECEDOR", 15), true),
             layout::X<R>(98, 117, ItemPlano<R>("CIDADE_FORNECEDOR", 20), true),
             layout::N<R>(118, 122, [cep](R& c) { return core::text::Copy(cep(c), 1, 5); }),
             layout::N<R>(123, 125, [cep](R& c) { return core::text::Copy(cep(c), 6, 3); }),
             layout::X<R>(126, 127, [](R& c) { return MaiusculasSemAcento(ItemTexto(c, "UF_FORNECEDOR")); }),
             layout::N<R>(128, 135, ItemData<R>("DATA_VENCIMENTO_SEM_FORMATO")),
             layout::N<R>(136, 150, ItemCentavosF<R>("VALOR_BRUTO", 15)),
             layout::N<R>(151, 165, ItemCentavosF<R>("ABATIMENTO", 15)),
             layout::N<R>(166, 180, ItemCentavosF<R>("DESCONTO", 15)),
             layout::N<R>(181, 195, ItemCentavosF<R>("VALOR_MORA", 15)),
             layout::NC<R>(196, 210, "0"),
             layout::XC<R>(211, 225),
             layout::XC<R>(226, 226, "0"),
             layout::XC<R>(227, 240),
         });
    return r;
}

// Segment J: a slip by its barcode (the bank's field, columns 18-61) and the amounts the bank
// reckons; the payer's reference follows.
template <class R>
layout::Registro<R> SegmentoJ(Fonte<R> banco, layout::Campo<R> codigoBarras, TValoresJ<R> valores) {
    layout::Registro<R> r = InicioDetalhe<R>(std::move(banco), "J");
    r.push_back(layout::XC<R>(15, 15, "0"));
    r.push_back(layout::XC<R>(16, 17, "00"));
    r.push_back(std::move(codigoBarras));
    Acrescenta(r, ValoresJ<R>(std::move(valores)));
    Acrescenta(r, {
             layout::X<R>(183, 202, [](R& c) { return ItemPrimeiros(c, "SEQUENCIAL_ITEM_PAGAMENTO", 20); }, true),
             layout::XC<R>(203, 222), layout::XC<R>(223, 224), layout::XC<R>(225, 230), layout::XC<R>(231, 240)});
    return r;
}

// Segment J-52: payer, favoured party and drawer of a slip.
template <class R>
layout::Registro<R> SegmentoJ52(Fonte<R> banco) {
    layout::Registro<R> r = InicioDetalhe<R>(std::move(banco), "J");
    Acrescenta(r, {
             layout::XC<R>(15, 15),
             layout::NC<R>(16, 17, "00"),
             layout::NC<R>(18, 19, "52"),
             layout::N<R>(20, 20, Pessoa<R>("TIPO_PESSOA_PAGADOR")),
             layout::N<R>(21, 35, ItemDigitosF<R>("CNPJ_CPF_PAGADOR", 15)),
             layout::X<R>(36, 75, ItemPlano<R>("RAZAO_SOCIAL_PAGADOR", 40), true),
             layout::N<R>(76, 76, Pessoa<R>("TIPO_PESSOA_FAVORECIDO")),
             layout::N<R>(77, 91, ItemDigitosF<R>("CNPJ_FAVORECIDO", 15)),
             layout::X<R>(92, 131, ItemPlano<R>("RAZAO_SOCIAL_FAVORECIDO", 40), true),
             layout::N<R>(132, 132, Pessoa<R>("TIPO_PESSOA_SACADOR")),
             layout::N<R>(133, 147, ItemDigitosF<R>("CNPJ_CPF_SACADOR", 15)),
             layout::X<R>(148, 187, ItemPlano<R>("RAZAO_SOCIAL_SACADOR", 40), true),
             layout::XC<R>(188, 240),
         });
    return r;
}

// A bank code that is a constant.
template <class R>
Fonte<R> Banco(const char* codigo) {
    return layout::Const<R>(codigo);
}

}  // namespace cnab240::padrao
