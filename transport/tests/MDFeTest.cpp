// Cargo manifests: the text of a manifest, the batch sent to the e-document server, the
// returns applied to the row and the events on an authorised manifest. The demo's manifest
// 7855 of romaneio 7854 (company 1) is the one sent.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fiscal/edoc/eDocCancelamento.h"
#include "fiscal/edoc/tests/AmbienteEnvio.h"
#include "platform/core/Text.h"
#include "platform/os/Os.h"
#include "server/Routines.h"
#include "transport/MDFeEnvio.h"
#include "transport/MDFeTx2.h"
#include "transport/TransporteEDoc.h"

namespace {

namespace fs = std::filesystem;

// One line a row, for a readable difference when a golden text fails.
std::string Texto(const std::vector<std::string>& linhas) {
    std::string t;
    for (const auto& l : linhas) t += l + "\n";
    return t;
}

std::vector<std::string> Linhas(const std::string& texto) {
    std::vector<std::string> out;
    for (std::string l : core::text::Split(texto, '\n')) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!l.empty()) out.push_back(l);
    }
    return out;
}

// The lines of a group from its opening line up to its closing one, both included.
std::vector<std::string> Grupo(const std::vector<std::string>& linhas, const std::string& abre,
                               const std::string& fecha, int ocorrencia = 0) {
    auto inicio = linhas.begin();
    for (int i = 0; i <= ocorrencia; ++i) {
        inicio = std::find(i == 0 ? linhas.begin() : inicio + 1, linhas.end(), abre);
        if (inicio == linhas.end()) return {};
    }
    auto fim = std::find(inicio, linhas.end(), fecha);
    return {inicio, fim == linhas.end() ? fim : fim + 1};
}

}  // namespace

class TransporteServidorTextoMDFe : public ModuloCarregadoTest {
protected:
    std::vector<std::string> Gera(int id, transporte::NotasTecnicasMDFe notas = {}) {
        transporte::TMDFe doc;
        doc.id_mdfe = id;
        transporte::gerarTX2MDFe(doc, 31, notas);
        chave = doc.chave_acesso;
        return doc.MDFe;
    }
    // A second unloading place (Campo Grande) with a CT-e and a paper note, a trailer in the
    // fourth vehicle only, a CIOT without its responsible CNPJ, a contracting party and an
    // insurance whose only registration is blank.
    void Completa() {
        Sql("INSERT INTO ORVEX_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO, MUNICIPIO_DESCARREGAMENTO_ID,"
            " CHAVE_ACESSO) VALUES (7880, 7855, 1, 4101, '50261247231085000182570010000004511000004512')");
        Sql("INSERT INTO ORVEX_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO, MUNICIPIO_DESCARREGAMENTO_ID,"
            " NUMERO_DOCUMENTO, SERIE, DATA_EMISSAO, VALOR_TOTAL_CARGA, EMITENTE_CNPJ) VALUES (7881, 7855, 4, 4101, 318,"
            " '2', DATE '2026-12-27', 1500.5, '03456789000112')");
        Sql("UPDATE ORVEX_FIS.MDFE SET VEICULO4_CODIGO = 'CAR04', VEICULO4_PLACA = 'QAB7E89', VEICULO4_TARA = 6900,"
            " VEICULO4_CAPACIDADEKG = 24000, VEICULO4_OUTRO_PROPRIETARIO = 1, VEICULO4_PROPRIETARIO_TIPO = 'F',"
            " VEICULO4_PROPRIETARIO_CPF_CNPJ = '39053344705', VEICULO4_PROPRIETARIO_RNTC = '4512',"
            " VEICULO4_PROPRIETARIO_NOME = 'Ari Lopes', VEICULO4_PROPRIETARIO_UF = 'MS', VEICULO4_TIPO_CARROCERIA = '02',"
            " VEICULO4_UF = 'MS' WHERE ID_MDFE = 7855");
        Sql("INSERT INTO ORVEX_FIS.MDFE_CIOT (ID_MDFE_CIOT, ID_MDFE, REGISTRO_CIOT) VALUES (7882, 7855, '98765')");
        Sql("INSERT INTO ORVEX_FIS.MDFE_CONTRATANTE (ID_MDFE_CONTRATANTE, ID_MDFE, CNPJ_CONTRATANTE, NOME_CONTRATANTE,"
            " NUMERO_CONTRATO, VALOR_GLOBAL_CONTRATO) VALUES (7883, 7855, '15234987000144', 'Supermercado Dourados Ltda',"
            " 'CT-88', 9000)");
        Sql("INSERT INTO ORVEX_FIS.MDFE_SEGURO (ID_MDFE_SEGURO, ID_MDFE, RESPONSAVEL_SEGURO, NUMERO_APOLICE)"
            " VALUES (7884, 7855, 5, 'AP-77')");
        Sql("INSERT INTO ORVEX_FIS.MDFE_SEGURO_AVERBACAO (ID_MDFE_SEGURO_AVERBACAO, ID_MDFE_SEGURO, NUMERO_AVERBACAO)"
            " VALUES (7885, 7884, '  ')");
    }
    std::string chave;
};

TEST_F(TransporteServidorTextoMDFe, ManifestoDoRomaneioEmGruposAninhados) {
    Completa();
    const std::vector<std::string> esperado = {
        "incluirenviMDFe", "idLote=31", "versao=3.00", "VERSAO_2=3.00",
        "ID_3=MDFe50261247231085000182580010000001201000078557", "CUF_5=50", "TPAMB_6=2", "TPEMIT_7=2", "MOD_8=58",
        "SERIE_9=1", "NMDF_10=120", "CMDF_11=00007855", "CDV_12=7", "MODAL_13=1", "DHEMI_14=2026-12-29T06:30:00-03:00",
        "TPEMIS_15=1", "PROCEMI_16=0", "VERPROC_17=3.00", "UFINI_18=MS", "UFFIM_19=MS", "CNPJ_26=47231085000182",
        "IE_27=283917440", "XNOME_28=Frigorífico Serra Dourada Ltda", "XFANT_29=Serra Dourada Carnes",
        "XLGR_31=Rodovia BR-163, Km 412", "NRO_32=S/N", "XBAIRRO_34=Distrito Industrial", "CMUN_35=5002704",
        "XMUN_36=Campo Grande", "CEP_37=79114000", "UF_38=MS", "FONE_39=6733214500", "VERSAOMODAL_42=3.00",
        "QNFE_71=1", "VCARGA_73=48250.00", "CUNID_74=01", "QCARGA_75=12480.5001",
        "INFCPL_80=Carga resfriada, manter a 0 grau", "TPCARGA_200=01", "XPROD_201=CARNE BOVINA RESFRIADA",
        "CEP_204=79114000", "CEP_207=79800000", "CNPJ_179=11222333000181", "XCONTATO_180=Suporte Orvex",
        "EMAIL_181=nfe@orvex.com.br", "FONE_182=6733214599", "salvarenviMDFe",
        "incluirinfMunCarrega", "CMUNCARREGA_21=5002704", "XMUNCARREGA_22=Campo Grande", "salvarinfMunCarrega",
        "incluirinfPercurso", "UFPER_24=MS", "salvarinfPercurso",
        // unloading places by their code, each with its documents inside
        "incluirinfMunDescarga", "CMUNDESCARGA_46=5002704", "XMUNDESCARGA_47=CAMPO GRANDE",
        "incluirinfCTe", "CHCTE_49=50261247231085000182570010000004511000004512", "salvarinfCTe",
        "incluirinfNF", "CNPJ_61=03456789000112", "UF_62=MS", "NNF_63=318", "SERIE_64=2", "DEMI_65=2026-12-27",
        "VNF_66=1500.50", "salvarinfNF", "salvarinfMunDescarga",
        "incluirinfMunDescarga", "CMUNDESCARGA_46=5003702", "XMUNDESCARGA_47=DOURADOS",
        "incluirinfNFe", "CHNFE_58=50261247231085000182550010000071011000071019", "salvarinfNFe",
        "salvarinfMunDescarga",
        "incluirlacres", "NLACRE_77=LAC77810", "salvarlacres",
        "incluirRodo", "RNTRC_RODO_2=45128890", "CINT_RODO_5=CAV01", "PLACA_RODO_6=QAB1C23", "TARA_RODO_7=9800",
        "CAPKG_RODO_8=18000", "CAPM3_RODO_9=60", "TPROD_RODO_34=03", "TPCAR_RODO_35=02", "UF_RODO_36=MS", "salvarRodo",
        // the CIOT without its responsible's CNPJ is not sent, and so lets the contracting party go
        "incluircondutor", "XNOME_RODO_13=José Aparecido Moreira", "CPF_RODO_14=52998224725", "salvarcondutor",
        "incluirveicReboque", "CINT_RODO_16=CAR02", "PLACA_RODO_17=QAB4D56", "TARA_RODO_18=7200",
        "CAPKG_RODO_19=25000", "CAPM3_RODO_20=80", "TPCAR_RODO_43=02", "UF_RODO_44=MS", "salvarveicReboque",
        "incluirveicReboque", "CINT_RODO_16=CAR04", "PLACA_RODO_17=QAB7E89", "TARA_RODO_18=6900",
        "CAPKG_RODO_19=24000", "CPF_RODO_37=39053344705", "RNTRC_RODO_22=00004512", "XNOME_RODO_39=Ari Lopes",
        "UF_RODO_41=MS", "TPPROP_42=2", "TPCAR_RODO_43=02", "UF_RODO_44=MS", "salvarveicReboque",
        "INCLUIRINFCONTRATANTE", "CNPJ_RODO_173=15234987000144", "XNOME_210=Supermercado Dourados Ltda",
        "SALVARINFCONTRATANTE",
        "incluirseg", "RESPSEG_153=1", "CNPJ_154=47231085000182", "XSEG_156=Seguradora Cerrado S.A.",
        "CNPJ_157=61198164000160", "NAPOL_158=AP-2026-0417", "INCLUIRNAVER", "NAVER_159=06513120261229000417",
        "SALVARNAVER", "salvarseg",
        "incluirseg", "RESPSEG_153=2", "NAPOL_158=AP-77", "salvarseg",
        "incluirinfPag", "XNOME_185=Transportadora Pantaneira Ltda", "CNPJ_187=08765432000190",
        "VCONTRATO_189=3200.00", "INDPAG_190=1", "CODBANCO_191=001", "CODAGENCIA_192=33905", "salvarinfPag",
        "incluirComp", "TPCOMP_194=99", "VCOMP_195=3200.00", "XCOMP_196=Frete Campo Grande - Dourados", "salvarComp",
        "incluirinfPrazo", "NPARCELA_197=001", "DVENC_198=2027-01-15", "VPARCELA_199=1600.00", "salvarinfPrazo",
        "incluirinfPrazo", "NPARCELA_197=002", "DVENC_198=2027-01-30", "VPARCELA_199=1600.00", "salvarinfPrazo",
    };
    EXPECT_EQ(Texto(Gera(7855)), Texto(esperado));
    EXPECT_EQ(chave, "50261247231085000182580010000001201000078557");
    // the text is kept in the row, one line after another
    EXPECT_EQ(Texto(Linhas(Valor("SELECT ARQUIVO_TX2 FROM ORVEX_FIS.MDFE WHERE ID_MDFE = 7855").AsString())),
              Texto(esperado));
}

// A note issued in FS-DA carries its data key as the second barcode: state and CNPJ, form 5,
// the total in cents, own ICMS yes, substituted no, the day and its check digit.
TEST_F(TransporteServidorTextoMDFe, NotaEmFsdaLevaOSegundoCodigoDeBarras) {
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET CHAVE_ACESSO = '50261247231085000182550010000071011000071019',"
        " FORMA_EMISSAO = 5, VALOR_TOTAL = 1234.56, VALOR_ICMS = 10, VALOR_ICMS_ST = 0,"
        " DATA_EMISSAO = DATE '2026-12-27' WHERE ID_NOTA_FISCAL = 7101");
    Sql("UPDATE ORVEX_FIS.MDFE_DOCUMENTO SET ID_NOTA_FISCAL = 7101 WHERE ID_MDFE_DOCUMENTO = 7861");
    const std::string texto = Texto(Gera(7855));
    EXPECT_NE(texto.find("CHNFE_58=50261247231085000182550010000071011000071019\nSEGCODBARRA_59=505472310850001820000000012345612271\n"),
              std::string::npos)
        << texto;
    Sql("UPDATE ORVEX_NFE.NOTA_FISCAL SET FORMA_EMISSAO = 1 WHERE ID_NOTA_FISCAL = 7101");
    EXPECT_EQ(Texto(Gera(7855)).find("SEGCODBARRA_59"), std::string::npos) << "a normal note has none";
}

TEST_F(TransporteServidorTextoMDFe, NotasTecnicasEmVigorTrazemSeusCampos) {
    Completa();
    Sql("INSERT INTO ORVEX_FIS.MDFE_VALE_PEDAGIO (ID_MDFE_VALE_PEDAGIO, ID_MDFE, VALE_PEDAGIO_FORNECEDOR_CNPJ, VALOR,"
        " TIPO, COMBINACAO_VEICULAR) VALUES (7886, 7855, '04567890000123', 85.4, '01', 7)");
    Sql("UPDATE ORVEX_FIS.MDFE_PAGAMENTO_FRETE SET CHAVE_PIX = 'frete@pantaneira.example', VALOR_ADIANTAMENTO = 800,"
        " PERMITE_ANTECIPAR_ADIANTAMENTO = 1 WHERE ID_MDFE_PAGAMENTO_FRETE = 7866");
    const auto linhas = Gera(7855, {true, true, true});
    const auto rodo = Grupo(linhas, "incluirRodo", "salvarRodo");
    EXPECT_NE(std::find(rodo.begin(), rodo.end(), "CATEGCOMBVEIC_RODO_213=07"), rodo.end());
    EXPECT_EQ(Grupo(linhas, "incluirdisp", "salvardisp"),
              (std::vector<std::string>{"incluirdisp", "CNPJFORN_RODO_25=04567890000123", "VVALEPED_RODO_71=85.40",
                                        "TPVALEPED_RODO_212=01", "salvardisp"}));
    // a toll voucher leaves the contracting party out
    EXPECT_TRUE(Grupo(linhas, "INCLUIRINFCONTRATANTE", "SALVARINFCONTRATANTE").empty());
    // a PIX key in force takes the bank's place
    EXPECT_EQ(Grupo(linhas, "incluirinfPag", "salvarinfPag"),
              (std::vector<std::string>{"incluirinfPag", "XNOME_185=Transportadora Pantaneira Ltda",
                                        "CNPJ_187=08765432000190", "VCONTRATO_189=3200.00", "INDPAG_190=1",
                                        "PIX_215=frete@pantaneira.example", "VADIANT_216=800.00",
                                        "INDANTECIPAADIANT_217=1", "TPANTECIP_218=0", "salvarinfPag"}));
}

TEST_F(TransporteServidorTextoMDFe, CiotCompletoCalaOContratanteESemChaveNaoHaTexto) {
    Completa();
    Sql("UPDATE ORVEX_FIS.MDFE_CIOT SET CNPJ_RESPONSAVEL_CIOT = '08765432000190' WHERE ID_MDFE_CIOT = 7882");
    const auto linhas = Gera(7855);
    EXPECT_EQ(Grupo(linhas, "INCLUIRINFCIOT", "SALVARINFCIOT"),
              (std::vector<std::string>{"INCLUIRINFCIOT", "CIOT_RODO_3=000000098765", "CNPJ_RODO_161=08765432000190",
                                        "SALVARINFCIOT"}));
    EXPECT_TRUE(Grupo(linhas, "INCLUIRINFCONTRATANTE", "SALVARINFCONTRATANTE").empty());

    Sql("UPDATE ORVEX_FIS.MDFE SET CHAVE_ACESSO = NULL WHERE ID_MDFE = 7855");
    try {
        Gera(7855);
        ADD_FAILURE() << "a manifest without its key was built";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Atenção! A Chave de acesso não foi gerada corretamente!");
    }
}

// The responsible's digest is taken over the manifest's own key, and only where the company
// asks for it and the installation knows its CSRT.
TEST_F(TransporteServidorTextoMDFe, HashDoResponsavelTecnicoSobreAChaveDoManifesto) {
    auto cabecalho = [&] { return Grupo(Gera(7855), "incluirenviMDFe", "salvarenviMDFe"); };
    auto tem = [](const std::vector<std::string>& linhas, const std::string& linha) {
        return std::find(linhas.begin(), linhas.end(), linha) != linhas.end();
    };
    auto comPrefixo = [](const std::vector<std::string>& linhas, const std::string& prefixo) {
        return std::any_of(linhas.begin(), linhas.end(), [&](const std::string& l) { return l.rfind(prefixo, 0) == 0; });
    };
    server::Settings comCsrt = host.settings;
    comCsrt.csrt[1] = "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO";
    server::RegisterRoutinesEDoc(host.server->GetCatalog(), comCsrt);
    EXPECT_FALSE(comPrefixo(cabecalho(), "HASHCSRT_184="));  // not asked

    Sql("UPDATE ORVEX_NFE.PARAMETROS SET ENVIA_HASH_RESP_TECNICO = 1 WHERE CODIGO_EMPRESA = 1");
    const auto pedido = cabecalho();
    EXPECT_TRUE(tem(pedido, "IDCSRT_183=01"));
    EXPECT_TRUE(tem(pedido, "HASHCSRT_184=2NP9y57GrGnGT54DtmTeZgyydUI="));

    server::RegisterRoutinesEDoc(host.server->GetCatalog(), host.settings);  // no CSRT for the company
    const auto semCsrt = cabecalho();
    EXPECT_FALSE(comPrefixo(semCsrt, "IDCSRT_183="));
    EXPECT_FALSE(comPrefixo(semCsrt, "HASHCSRT_184="));
}

// The manager on the demo's manifest, company 1 pointed at the test's e-document server.
class TransporteServidorEnvioMDFe : public ServidorEDocDemo {
protected:
    // the manager reaches the transport half as the module registers it
    void SetUp() override {
        ServidorEDocDemo::SetUp();
        edoc::RegistraTransporte(&transporte::TransporteEDocDoModulo());
    }
    void TearDown() override {
        delete janela;
        janela = nullptr;
        edoc::RegistraTransporte(nullptr);
        ServidorEDocDemo::TearDown();
    }
    void Abre(const std::function<void(TF_eDoc&, transporte::TransporteEDoc&)>& acoes, std::vector<int> ids = {7855}) {
        for (int id : ids) Sql("INSERT INTO ORVEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (16, " + std::to_string(id) + ")");
        auto& t = transporte::TransporteEDocDoModulo();
        janela = ui::Create<TF_eDoc>(&ModuleApplication());
        pessoa.OnModal("TF_eDoc", [&](ui::Form& f) {
            acoes(dynamic_cast<TF_eDoc&>(f), t);
            ui::Dispatch::CloseWindow(f);
        });
        ASSERT_TRUE(t.GerenciarMDFe(*janela));
        pessoa.Verify();
    }
    std::string Coluna(const std::string& coluna, int id = 7855) {
        return Valor("SELECT " + coluna + " FROM ORVEX_FIS.MDFE WHERE ID_MDFE = " + std::to_string(id)).AsString();
    }
    std::vector<fakes::EDocFake::EventoMDFe> Eventos(const std::string& acao) const {
        std::vector<fakes::EDocFake::EventoMDFe> r;
        for (const auto& e : servidor.EventosMDFe())
            if (e.acao == acao) r.push_back(e);
        return r;
    }
    // Sent and authorised, as the clerk does it before an event.
    void Autoriza(TF_eDoc& j, transporte::TransporteEDoc& t) {
        t.Enviar(j);
        ASSERT_EQ(Coluna("SITUACAO_MDFE"), "A") << j.RichProgresso->Text();
    }
    static constexpr const char* kChave = "50261247231085000182580010000001201000078557";
    TF_eDoc* janela = nullptr;
};

TEST_F(TransporteServidorEnvioMDFe, LoteAutorizadoEEncerrado) {
    Abre([&](TF_eDoc& j, transporte::TransporteEDoc& t) {
        ASSERT_TRUE(j.emModoMDFe());
        Autoriza(j, t);
        EXPECT_FALSE(Coluna("NUMERO_PROTOCOLO").empty());
        EXPECT_EQ(Coluna("USUARIO_TRANSMISSAO"), "FATURISTA");
        EXPECT_NE(Coluna("ARQUIVO_MDFE").find("<mdfeProc>"), std::string::npos);
        ASSERT_EQ(servidor.LotesMDFe().size(), 1u);
        EXPECT_EQ(Linhas(servidor.LotesMDFe()[0]).front(), "Formato=tx2");
        const auto manifestos = servidor.ManifestosMDFe();
        ASSERT_EQ(manifestos.size(), 1u);
        EXPECT_EQ(manifestos[0].chave, kChave);
        EXPECT_EQ(manifestos[0].numero, "120");
        EXPECT_NE(j.RichProgresso->Text().find("MDFe 120 adicionado ao lote."), std::string::npos);
        // the manifest stays ticked with its fresh state
        EXPECT_EQ(t.ListaMDFe(j).FieldByName("SITUACAO_MDFE").AsString(), "A");
        EXPECT_EQ(t.ListaMDFe(j).FieldByName("SEL").AsString(), "1");

        pessoa.ExpectMessage("Deseja realmente Encerrar esta(s) MDFe(s)?", ui::mrYes);
        t.EncerrarFacade(j);
        EXPECT_EQ(Coluna("SITUACAO_MDFE"), "E") << j.RichProgresso->Text();
        EXPECT_FALSE(Coluna("NUMERO_PROTOCOLO_ENCERRAMENTO").empty());
        EXPECT_EQ(Coluna("USUARIO_ENCERRAMENTO"), "FATURISTA");
        const auto encerra = Eventos("encerra");
        ASSERT_EQ(encerra.size(), 1u);
        auto campos = encerra[0].campos;
        EXPECT_EQ(campos["ChaveNota"], kChave);
        EXPECT_EQ(campos["NumProtocolo"], Coluna("NUMERO_PROTOCOLO"));
        EXPECT_EQ(campos["SequenciaEvento"], "1");
        EXPECT_EQ(campos["CodUfEncerramento"], "50");
        EXPECT_EQ(campos["CodMunicipioEncerramento"], "5002704");
        EXPECT_EQ(campos["DataEncerramento"].size(), 10u);
        EXPECT_EQ(campos.size(), 7u);
    });
}

TEST_F(TransporteServidorEnvioMDFe, FalhaAntesDoPostVoltaADigitacao) {
    // a second manifest without its key: the batch is never posted
    Sql("INSERT INTO ORVEX_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO_FECHAMENTO, SITUACAO_MDFE, NUMERO_MDFE)"
        " VALUES (7887, 1, 'F', 'D', 121)");
    Abre(
        [&](TF_eDoc& j, transporte::TransporteEDoc& t) {
            t.Enviar(j);
            EXPECT_TRUE(servidor.LotesMDFe().empty());
            EXPECT_EQ(Coluna("SITUACAO_MDFE", 7855), "D");
            EXPECT_EQ(Coluna("SITUACAO_MDFE", 7887), "D");
            EXPECT_NE(j.RichProgresso->Text().find("Atenção! A Chave de acesso não foi gerada corretamente!"),
                      std::string::npos);
        },
        {7855, 7887});
}

TEST_F(TransporteServidorEnvioMDFe, NotaPendenteDeQualquerRomaneioImpedeOEnvio) {
    // the second manifest's romaneio has a note still in typing
    Sql("INSERT INTO ORVEX_FIS.MDFE (ID_MDFE, CODIGO_EMPRESA, SITUACAO_FECHAMENTO, SITUACAO_MDFE, NUMERO_MDFE,"
        " SEQUENCIAL_ROMANEIO, CHAVE_ACESSO) VALUES (7888, 1, 'F', 'D', 122, 7001, '5026')");
    Abre(
        [&](TF_eDoc& j, transporte::TransporteEDoc& t) {
            pessoa.ExpectMessageContaining("Não foi possível transmitir MDFe: Documento 122");
            EXPECT_THROW(t.Enviar(j), core::Abort);
            EXPECT_TRUE(servidor.LotesMDFe().empty());
        },
        {7855, 7888});
}

TEST_F(TransporteServidorEnvioMDFe, NadaSelecionadoNadaEnviado) {
    Abre([&](TF_eDoc& j, transporte::TransporteEDoc& t) {
        t.ListaMDFe(j).Edit();
        t.ListaMDFe(j).FieldByName("SEL").SetAsInteger(0);
        t.ListaMDFe(j).Post();
        pessoa.ExpectMessage("Atenção! Selecione um MDFe para prosseguir! ");
        t.Enviar(j);
        EXPECT_TRUE(servidor.LotesMDFe().empty());
        EXPECT_EQ(Coluna("SITUACAO_MDFE"), "D");
    });
}

TEST_F(TransporteServidorEnvioMDFe, EstadosDosRetornos) {
    struct Caso {
        const char* situacao;
        const char* cstat;
        const char* motivo;
        const char* estado;
    };
    const Caso casos[] = {
        {"DENEGADA", "301", "Uso Denegado: Irregularidade fiscal do emitente", "G"},
        {"REJEITADA", "204", "Rejeicao: Duplicidade de MDF-e", "P"},
        {"ENVIADA", "105", "Lote em processamento", "P"},
        // a refusal while sending leaves the row as the send put it
        {"REJEITADA", "215", "Rejeicao: Falha no schema XML", "P"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.motivo);
        Sql("UPDATE ORVEX_FIS.MDFE SET SITUACAO_MDFE = 'D' WHERE ID_MDFE = 7855");
        Sql("DELETE FROM ORVEX.CLAUSULA_IN");
        servidor.SetDesfechoMDFe(kChave, c.situacao, c.cstat, c.motivo);
        Abre([&](TF_eDoc& j, transporte::TransporteEDoc& t) {
            t.Enviar(j);
            EXPECT_EQ(Coluna("SITUACAO_MDFE"), c.estado) << j.RichProgresso->Text();
        });
        delete janela;
        janela = nullptr;
    }
}

TEST_F(TransporteServidorEnvioMDFe, ResolveDevolveADigitacaoEDescarta) {
    servidor.SetDesfechoMDFe(kChave, "ENVIADA", "105", "Lote em processamento");
    Abre([&](TF_eDoc& j, transporte::TransporteEDoc& t) {
        t.Enviar(j);
        ASSERT_EQ(Coluna("SITUACAO_MDFE"), "P");
        // the server refuses the resolve: back to typing, the copy discarded
        servidor.SetRespostaEventoMDFe("resolve", "EXCEPTION|EspdManMDFeException|Falha ao resolver");
        t.Resolver(j);
        EXPECT_EQ(Eventos("resolve").size(), 1u);
        EXPECT_EQ(Coluna("SITUACAO_MDFE"), "D");
        EXPECT_EQ(Coluna("FORMA_EMISSAO"), "1");
        EXPECT_EQ(Eventos("descarta").size(), 1u);
        EXPECT_NE(j.RichProgresso->Text().find("Falha ao resolver"), std::string::npos);
    });
}

TEST_F(TransporteServidorEnvioMDFe, CancelamentoCom135ERecusado) {
    Abre([&](TF_eDoc& j, transporte::TransporteEDoc& t) {
        Autoriza(j, t);
        // typed "&" and "=" stay in their field
        transporte::mdfe::cancelarDocumento(j, 7855, "Carga devolvida & refeita = nova viagem");
        EXPECT_EQ(Coluna("SITUACAO_MDFE"), "C");
        EXPECT_EQ(Coluna("JUSTIFICATIVA_CANCELAMENTO"), "Carga devolvida & refeita = nova viagem");
        EXPECT_FALSE(Coluna("NUMERO_PROTOCOLO_CANCELAMENTO").empty());
        auto cancela = Eventos("cancela");
        ASSERT_EQ(cancela.size(), 1u);
        EXPECT_EQ(cancela[0].campos.size(), 3u);
        EXPECT_EQ(cancela[0].campos["Justificativa"], "Carga devolvida & refeita = nova viagem");
        EXPECT_EQ(cancela[0].campos["ChaveNota"], kChave);
        EXPECT_NE(j.RichProgresso->Text().find("Evento registrado e vinculado a MDF-e"), std::string::npos);
    });
}

TEST_F(TransporteServidorEnvioMDFe, CancelamentoRecusadoFicaEmProcessamento) {
    Abre([&](TF_eDoc& j, transporte::TransporteEDoc& t) {
        Autoriza(j, t);
        servidor.SetRespostaEventoMDFe("cancela", "0|218|Rejeicao: MDF-e ja esta encerrado");
        try {
            transporte::mdfe::cancelarDocumento(j, 7855, "Erro de digitação");
            ADD_FAILURE() << "a refused cancellation went through";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "Rejeicao: MDF-e ja esta encerrado");
        }
        EXPECT_EQ(Coluna("SITUACAO_MDFE"), "P");
        EXPECT_TRUE(Coluna("JUSTIFICATIVA_CANCELAMENTO").empty());
    });
}

TEST_F(TransporteServidorEnvioMDFe, NovoCondutor) {
    Abre([&](TF_eDoc& j, transporte::TransporteEDoc& t) {
        Autoriza(j, t);
        // an unknown employee: nothing posted
        t.InserirCondutorMDFe(j, core::Variant(static_cast<long long>(999)));
        EXPECT_NE(j.RichProgresso->Text().find("Condutor 999não localizado..."), std::string::npos);
        EXPECT_TRUE(Eventos("inccond").empty());

        Sql("INSERT INTO ORVEX_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, TIPO_ENTIDADE)"
            " VALUES (7889, 7889, 'Rui Souza & Filhos=ME', '11144477735', 'F')");
        Sql("INSERT INTO ORVEX_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE) VALUES (7889, 'Rui Souza & Filhos=ME', 7889)");
        t.InserirCondutorMDFe(j, core::Variant(static_cast<long long>(7889)));
        auto inccond = Eventos("inccond");
        ASSERT_EQ(inccond.size(), 1u);
        EXPECT_EQ(inccond[0].campos["NomeCondutor"], "Rui Souza & Filhos=ME");
        EXPECT_EQ(inccond[0].campos["CPFCondutor"], "11144477735");
        EXPECT_EQ(inccond[0].campos["SequenciaEvento"], "1");
        EXPECT_EQ(inccond[0].campos["Documento"], "ICO");
        EXPECT_EQ(inccond[0].campos.size(), 7u);
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM ORVEX_FIS.MDFE_MOTORISTA WHERE ID_MDFE = 7855 AND CPF = '11144477735'"
                        " AND ID_ENTIDADE = 7889")
                      .AsInteger(),
                  1);
        EXPECT_EQ(Coluna("SITUACAO_MDFE"), "A");
    });
}

TEST(ModoStatusMDFe, NormalEmQualquerCaixa) {
    using transporte::mdfe::modoNormal;
    using transporte::mdfe::modoStatus;
    EXPECT_TRUE(modoNormal(modoStatus("[Status]\r\nAMBIENTE=Homologação|\r\nMODOATUAL=Normal|\r\nNORMAL=107")));
    EXPECT_TRUE(modoNormal(modoStatus("AMBIENTE=Produção\r\nMODOATUAL=NORMAL\r\nNORMAL=107")));
    EXPECT_FALSE(modoNormal(modoStatus("AMBIENTE=Produção\r\nMODOATUAL=Contingência\r\nNORMAL=107")));
}

TEST_F(TransporteServidorTextoMDFe, MDFeAtivoDaNotaEDoCTe) {
    using transporte::mdfe::possuiMDFeAtivo;
    Sql("INSERT INTO ORVEX_FIS.MDFE_DOCUMENTO (ID_MDFE_DOCUMENTO, ID_MDFE, MODELO_TIPO, ID_CTE) VALUES (7890, 7855, 1, 7891)");
    EXPECT_FALSE(possuiMDFeAtivo(7891, 0));  // in typing
    Sql("UPDATE ORVEX_FIS.MDFE SET SITUACAO_MDFE = 'A' WHERE ID_MDFE = 7855");
    EXPECT_TRUE(possuiMDFeAtivo(7891, 0));
    EXPECT_FALSE(possuiMDFeAtivo(0, 7892));
    Sql("UPDATE ORVEX_FIS.MDFE SET SITUACAO_MDFE = 'C' WHERE ID_MDFE = 7855");
    EXPECT_FALSE(possuiMDFeAtivo(7891, 0));
}

TEST_F(TransporteServidorEnvioMDFe, EmailPdfUnidoEXml) {
    os::RecordingShellSink shell;
    os::ScopedShellSink escopoShell{shell};
    Sql("INSERT INTO ORVEX_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
        " VALUES (7893, 7857, 'FA', 'compras@supermercadodourados.example')");
    Abre([&](TF_eDoc& j, transporte::TransporteEDoc& t) {
        Autoriza(j, t);
        // one request a billing address of the note's recipient
        t.GerenciaReenvioEmailsMDFe(j, t.SelecionarMDFe(j));
        const auto emails = Eventos("email");
        ASSERT_EQ(emails.size(), 2u) << j.RichProgresso->Text();
        auto primeiro = emails[0].campos;
        EXPECT_EQ(primeiro["EmailDestinatario"], "compras@supermercadodourados.example");
        EXPECT_EQ(primeiro["ChaveNota"], kChave);
        EXPECT_EQ(primeiro["Assunto"], "Envio de Manifesto Eletrônico de Documentos Fiscais");
        EXPECT_EQ(primeiro["AnexaPDF"], "1");
        EXPECT_NE(j.RichProgresso->Text().find("! MDFe: 120 ! Destinatário :fiscal@supermercadodourados.example"),
                  std::string::npos);

        // the manifests' PDFs merged into one file opened for the clerk
        t.PreviewMDFe(j);
        std::vector<std::string> abertos;
        for (const auto& p : shell.requests)
            if (p.kind == os::ShellRequest::Kind::Open) abertos.push_back(fs::path(p.file).filename().string());
        ASSERT_EQ(abertos.size(), 1u) << j.RichProgresso->Text();
        EXPECT_EQ(abertos[0].rfind("MDFe", 0), 0u);
        EXPECT_EQ(abertos[0].size(), std::string("MDFe").size() + 14 + 4) << abertos[0];
        EXPECT_EQ(servidor.PdfsServidos(), std::vector<std::string>{kChave});

        const fs::path pasta = fs::temp_directory_path() / ("mdfe-xml-" + std::to_string(::getpid()));
        fs::create_directories(pasta);
        transporte::mdfe::exportarXML(j, kChave, pasta.string());
        std::ifstream xml(pasta / (std::string(kChave) + ".xml"));
        std::string conteudo((std::istreambuf_iterator<char>(xml)), std::istreambuf_iterator<char>());
        EXPECT_NE(conteudo.find("<mdfeProc>"), std::string::npos) << conteudo;
        fs::remove_all(pasta);
    });
}

TEST_F(TransporteServidorEnvioMDFe, PreviewSoDeAutorizadosOuEmContingencia) {
    Abre([&](TF_eDoc& j, transporte::TransporteEDoc& t) {
        // in typing and normal emission: named, nothing fetched
        pessoa.ExpectMessage(
            "Os Documentos 120 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
        t.PreviewMDFe(j);
        EXPECT_TRUE(servidor.PdfsServidos().empty());
    });
}

// The romaneio's manifests shown beside its trip: a split romaneio reaches its master's.
TEST_F(TransporteServidorEnvioMDFe, ManifestosDoRomaneioNaAbaMDFe) {
    Sql("INSERT INTO ORVEX_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_ROMANEIO_MASTER)"
        " VALUES (7894, 1, 7854)");
    auto& t = transporte::TransporteEDocDoModulo();
    janela = ui::Create<TF_eDoc>(&ModuleApplication());
    janela->TabSheetMDFe->SetTabVisible(false);
    t.VerificarViagemRomaneioMDFe(*janela, 7001, 0);  // a romaneio without manifests
    EXPECT_FALSE(janela->TabSheetMDFe->TabVisible());
    t.VerificarViagemRomaneioMDFe(*janela, 7894, 0);
    EXPECT_TRUE(janela->TabSheetMDFe->TabVisible());
    db::Query& lista = t.ListaMDFe(*janela);
    ASSERT_FALSE(lista.IsEmpty());
    EXPECT_EQ(lista.FieldByName("ID_MDFE").AsInteger(), 7855);
    EXPECT_EQ(lista.FieldByName("SEL").AsInteger(), 0);
}

// "Cancela" on the tab: Yes, a justification typed in the cancellation window, OK.
TEST_F(TransporteServidorEnvioMDFe, CancelaPeloBotaoComAJustificativaDigitada) {
    Abre([&](TF_eDoc& j, transporte::TransporteEDoc& t) {
        Autoriza(j, t);
        pessoa.ExpectMessage("Deseja realmente Cancelar esta(s) MDFe(s)?", ui::mrYes);
        pessoa.OnModal("TF_eDocCancelamento", [](ui::Form& f) {
            auto& c = dynamic_cast<TF_eDocCancelamento&>(f);
            c.MemoJustificativaCancelamento->SetText("Viagem desfeita pelo cliente.");
            ui::Dispatch::Click(*c.SpeedButton3);
        });
        ui::Dispatch::Click(*j.btnCancela);
        EXPECT_EQ(Coluna("SITUACAO_MDFE"), "C") << j.RichProgresso->Text();
        EXPECT_EQ(Coluna("JUSTIFICATIVA_CANCELAMENTO"), "Viagem desfeita pelo cliente.");
        ASSERT_EQ(Eventos("cancela").size(), 1u);
        EXPECT_EQ(Eventos("cancela")[0].campos["Justificativa"], "Viagem desfeita pelo cliente.");
    });
}
