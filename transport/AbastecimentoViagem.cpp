#include "transport/AbastecimentoViagem.h"

#include <string>

#include "framework/ORVEX.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/print/Picture.h"
#include "platform/print/Report.h"

namespace abastecimento_viagem {

// The open orders (neither cancelled nor invoiced) of the trips whose orders hold a CT-e of the
// key that is not a manual document; each order once however many of its trip's CT-e are there.
const char* const kSql =
    "SELECT E.NOME RAZAO_SOCIAL_EMITENTE, E.CPF_CNPJ CNPJ_EMITENTE, E.RG_INSCRICAO INSCRICAO_EMITENTE,"
    "       E.ENDERECO ENDERECO_EMITENTE, E.NUMERO NUMERO_EMITENTE, E.BAIRRO BAIRRO_EMITENTE,"
    "       E.CIDADE CIDADE_EMITENTE, E.UF UF_EMITENTE, E.FONE FONE_EMITENTE, E.TIPO_ENTIDADE TIPO_EMITENTE,"
    "       F.NOME NOME_FORNECEDOR, F.CIDADE CIDADE_FORNECEDOR, F.UF UF_FORNECEDOR,"
    "       EQ.NUMERO_PLACA PLACA, M.NOME COMBUSTIVEL,"
    "       MO.NOME NOME_MOTORISTA, ORVEX.FORMATA_CPF(MO.CPF) CPF_MOTORISTA,"
    "       A.CODIGO_ORDEM_ABASTECIMENTO,"
    "       CASE WHEN A.COMPLETAR_TANQUE = 1 THEN 'COMPLETAR O TANQUE'"
    "            ELSE TO_CHAR(A.QUANTIDADE) || ' LITROS' END QUANTIDADE,"
    "       G.NOME NOME_GERENTE,"
    "       'CNPJ: ' || ORVEX.FORMATA_CNPJ(E.CPF_CNPJ) || ' ' || 'Insc. Estadual: ' ||"
    "       ORVEX.FORMATA_RG_INSCRICAO(E.RG_INSCRICAO, E.TIPO_ENTIDADE, E.UF) CNPJ_INSCRICAO_EMITENTE,"
    "       E.ENDERECO || CASE WHEN E.NUMERO IS NOT NULL THEN ', ' || E.NUMERO END || ', ' || E.BAIRRO ||"
    "       ', ' || E.CIDADE || ' - ' || E.UF ENDERECO_COMPLETO_EMITENTE,"
    "       'Fone: ' || E.FONE FONE_DESCRICAO_EMITENTE,"
    "       F.CIDADE || ' - ' || F.UF CIDADE_UF_FORNECEDOR,"
    "       MOD(ROW_NUMBER() OVER (ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO), 2) PAG_PAR_IMPAR,"
    "       'CPF: ' || ORVEX.FORMATA_CPF(MO.CPF) CPF_DESCRICAO_MOTORISTA,"
    "       'Motorista: ' || MO.NOME NOME_DESCRICAO_MOTORISTA,"
    "       TRUNC(SYSDATE) DATA"
    "  FROM ORVEX_FIS.CTE_VIAGEM_ABASTECIMENTO A, ORVEX_FIS.CTE_VIAGEM V, ORVEX_VEN.ENTIDADE E,"
    "       ORVEX_VEN.ENTIDADE F, ORVEX_VEN.ENTIDADE G, ORVEX_FRO.EQUIPAMENTO EQ, ORVEX_MAT.MATERIAL M,"
    "       (SELECT X.ID_CTE_VIAGEM, X.NOME, X.CPF FROM ORVEX_FIS.CTE_VIAGEM_MOTORISTA X"
    "         WHERE X.ID_CTE_VIAGEM_MOTORISTA = (SELECT MIN(Y.ID_CTE_VIAGEM_MOTORISTA)"
    "                                              FROM ORVEX_FIS.CTE_VIAGEM_MOTORISTA Y"
    "                                             WHERE Y.ID_CTE_VIAGEM = X.ID_CTE_VIAGEM)) MO"
    " WHERE V.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM"
    "   AND E.ID_ENTIDADE (+) = V.EMITENTE_ID_ENTIDADE"
    "   AND F.ID_ENTIDADE (+) = A.ID_ENTIDADE_FORNECEDOR"
    "   AND G.ID_ENTIDADE (+) = A.ID_ENTIDADE_GERENTE"
    "   AND EQ.CODIGO_EQUIPAMENTO (+) = V.CODIGO_EQUIPAMENTO"
    "   AND M.CODIGO_MATERIAL (+) = EQ.CODIGO_MATERIAL"
    "   AND MO.ID_CTE_VIAGEM (+) = V.ID_CTE_VIAGEM"
    "   AND A.DATA_CANCELAMENTO IS NULL AND A.USUARIO_CANCELAMENTO IS NULL"
    "   AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL"
    "   AND EXISTS (SELECT 1 FROM ORVEX_FIS.CTE C, ORVEX_FIS.CTE_VIAGEM_PEDIDO VP, ORVEX_FIS.CATEGORIA_CTE CAT"
    "                WHERE VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO AND VP.ID_CTE_VIAGEM = A.ID_CTE_VIAGEM"
    "                  AND CAT.ID_CATEGORIA_CTE (+) = C.ID_CATEGORIA_CTE AND NVL(CAT.DOCUMENTO_MANUAL, 0) = 0"
    "                  AND C.ID_CTE IN (SELECT K.NUMERO FROM ORVEX.CLAUSULA_IN K WHERE K.CHAVE = 5))"
    " ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO";

struct Elemento {
    const char* nome;
    const char* campo;  // nullptr: a fixed caption
    const char* texto;
    double x, y, largura;
    bool negrito;
};

// One voucher: the issuer's heading beside the logo, then the order.
const Elemento kElementos[] = {
    {"ppDBRazaoSocial", "RAZAO_SOCIAL_EMITENTE", nullptr, 45, 2, 145, true},
    {"ppDBCnpjInscricao", "CNPJ_INSCRICAO_EMITENTE", nullptr, 45, 8, 145, false},
    {"ppDBEndereco", "ENDERECO_COMPLETO_EMITENTE", nullptr, 45, 13, 145, false},
    {"ppDBFone", "FONE_DESCRICAO_EMITENTE", nullptr, 45, 18, 145, false},
    {"ppLabelTitulo", nullptr, "ORDEM DE ABASTECIMENTO", 0, 30, 130, true},
    {"ppLabelOrdem", nullptr, "Nº", 140, 30, 10, true},
    {"ppDBOrdem", "CODIGO_ORDEM_ABASTECIMENTO", nullptr, 150, 30, 40, true},
    {"ppLabelFornecedor", nullptr, "Fornecedor:", 0, 42, 30, false},
    {"ppDBFornecedor", "NOME_FORNECEDOR", nullptr, 32, 42, 100, false},
    {"ppDBCidadeFornecedor", "CIDADE_UF_FORNECEDOR", nullptr, 135, 42, 55, false},
    {"ppLabelPlaca", nullptr, "Placa:", 0, 52, 30, false},
    {"ppDBPlaca", "PLACA", nullptr, 32, 52, 40, false},
    {"ppLabelCombustivel", nullptr, "Combustível:", 80, 52, 30, false},
    {"ppDBCombustivel", "COMBUSTIVEL", nullptr, 112, 52, 78, false},
    {"ppDBMotorista", "NOME_DESCRICAO_MOTORISTA", nullptr, 0, 62, 120, false},
    {"ppDBCpfMotorista", "CPF_DESCRICAO_MOTORISTA", nullptr, 125, 62, 65, false},
    {"ppLabelQuantidade", nullptr, "Quantidade:", 0, 72, 30, false},
    {"ppDBQuantidade", "QUANTIDADE", nullptr, 32, 72, 100, true},
    {"ppLabelData", nullptr, "Data:", 0, 82, 30, false},
    {"ppDBData", "DATA", nullptr, 32, 82, 40, false},
    {"ppDBGerente", "NOME_GERENTE", nullptr, 100, 104, 90, false},
    {"ppLabelGerente", nullptr, "Gerente", 100, 109, 90, false},
};

}  // namespace abastecimento_viagem

namespace transporte {

struct AbastecimentoViagem::Partes {
    db::Query abastecimentos;
    print::Report relatorio{"ppRViagemAbastecimento"};
    int tagLogotipo = 0;
};

AbastecimentoViagem::AbastecimentoViagem() : p_(std::make_unique<Partes>()) {
    namespace a = abastecimento_viagem;
    db::Query& q = p_->abastecimentos;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(a::kSql);
    print::Report& r = p_->relatorio;
    r.Page().paperSize = print::PaperSize::A4;
    r.SetDataSet(&q);

    print::ReportBand& detalhe = r.Band(print::BandType::Detail);
    detalhe.SetName("ppDetailBand12");
    detalhe.SetHeight(135);
    auto& logo = detalhe.Add<print::ReportImage>("ppImage1");
    logo.SetBounds(0, 0, 40, 24);
    logo.SetProportional(true);
    for (const a::Elemento& e : a::kElementos) {
        print::ReportLabel* rotulo = nullptr;
        if (e.campo) {
            auto& t = detalhe.Add<print::ReportDBText>(e.nome);
            t.SetDataSet(&q);
            t.SetDataField(e.campo);
            rotulo = &t;
        } else {
            rotulo = &detalhe.Add<print::ReportLabel>(e.nome);
            rotulo->SetCaption(e.texto);
        }
        rotulo->SetBounds(e.x, e.y, e.largura, 5);
        rotulo->Font().bold = e.negrito;
    }
    auto& assinatura = detalhe.Add<print::ReportShape>("ppLinhaAssinatura");
    assinatura.SetBounds(100, 103, 90, 0);
    // the cut between the two vouchers of a page
    auto& divisoria = detalhe.Add<print::ReportShape>("ppLinhaDivisoria");
    divisoria.SetBounds(0, 128, 190, 0);
    divisoria.SetDotted(true);

    // ppRViagemAbastecimentoBeforePrint: the logo once; a logo that cannot be read leaves it blank
    r.BeforePrint = [this, &logo](print::Report&, bool&) {
        if (!logo.Enabled() || p_->tagLogotipo != 0) return;
        try {
            if (auto imagem = LogotipoEmpresa()) logo.SetPicture(imagem->Data());
        } catch (...) {
        }
        p_->tagLogotipo = 1;
    };
    // ppDetailBand12BeforePrint
    detalhe.BeforePrint = [&q, &divisoria](print::ReportBand&, bool&) {
        divisoria.SetEnabled(q.FieldByName("PAG_PAR_IMPAR").AsInteger() == 1);
    };
}

AbastecimentoViagem::~AbastecimentoViagem() = default;

bool AbastecimentoViagem::Abre() {
    db::Query& q = p_->abastecimentos;
    q.Close();
    q.Open();
    if (db::Field* data = q.FindField("DATA")) data->SetDisplayFormat("dd/mm/yyyy");
    return !q.IsEmpty();
}

print::Report& AbastecimentoViagem::Relatorio() { return p_->relatorio; }
db::Query& AbastecimentoViagem::Q_CTE_Viagem_Abastecimento() { return p_->abastecimentos; }

}  // namespace transporte
