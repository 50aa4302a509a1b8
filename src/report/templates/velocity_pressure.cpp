#include "report/templates/velocity_pressure.h"

#include "report/templates/project_refs.h"

namespace tolvane::report::templates {

std::string AirDensity(const std::string& meanSeaLevel) {
  return "ROUND(EXP(-1*" + meanSeaLevel + "/33396.1454325)/13.0762982115,4)";
}

std::string VelocityConstant(const std::string& density) {
  return "ROUND(0.5*((" + density + "/32.2))*(5280/3600)^2,5)";
}

std::string CategoryNumeral() {
  return "CHOOSE(" + S1("category") + "+1,\"I\",\"II\",\"III\",\"IV\",\"I\")";
}

std::string ImportanceFactor() { return "CHOOSE(" + S1("category") + "+1,0.87,1,1.15,1.15,0.77)"; }

std::string ExposureLetter() { return "CHOOSE(" + S1("Exposure") + "+1,\"A\",\"B\",\"C\",\"D\")"; }

std::string ExposureDescription() {
  return "CHOOSE(" + S1("Exposure") +
         "+1,\"(Large city center)\",\"(Urban areas)\",\"(Open terrain)\",\"(Flat terrain, open "
         "water)\")";
}

std::string ExposureAlpha() { return "CHOOSE(" + S1("Exposure") + "+1,5,7,9.5,11.5)"; }

std::string ExposureZg() { return "CHOOSE(" + S1("Exposure") + "+1,1500,1200,900,700)"; }

namespace {

std::string FlooredHeight(const std::string& z, KzFloor floor) {
  const std::string mwfrs = "IF(" + z + "<15,15," + z + ")";
  switch (floor) {
    case KzFloor::ExposureB30:
      return "IF(AND(" + z + "<30,Category=\"B\"),30," + mwfrs + ")";
    case KzFloor::Cladding:
      return "IF(AND(" + z + "<100,Category=\"A\"),100,IF(AND(" + z + "<30,Category=\"B\"),30," +
             mwfrs + "))";
    case KzFloor::Mwfrs:
      break;
  }
  return mwfrs;
}

// e^(-gamma z / Lh) at the height expression `z`.
std::string K3Decay(const std::string& z) {
  return "EXP(-" + S3("K3Mult") + "*" + z + "/" + S3("Lh") + ")";
}

}  // namespace

std::string Kz(const std::string& z, KzFloor floor) {
  return "2.01*((" + FlooredHeight(z, floor) + ")/Zg)^(2/Alpha)";
}

std::string KzAtLeast15(const std::string& z) { return "2.01*(MAX(" + z + ",15)/Zg)^(2/Alpha)"; }

std::string KzBySystem(const std::string& z) {
  return "IF(" + S1("System") + "=1," + Kz(z, KzFloor::Cladding) + "," + Kz(z, KzFloor::Mwfrs) +
         ")";
}

std::string K3At(const std::string& z) {
  return "IF(" + S1("HillType") + "=4,1," + K3Decay(z) + ")";
}

std::string KztOfK3(const std::string& k3) {
  return "IF(" + S1("HillType") + "=4,1,IF(" + S3("IsKztOne") + ",1,(1+" + S3("K1Mult") + "*" +
         S3("K2Mult") + "*" + k3 + ")^2))";
}

std::string KztAt(const std::string& z) { return KztOfK3(K3Decay("(" + z + ")")); }

std::string K3AtLowerCase(const std::string& z) {
  return "IF(" + S1("HillType") + "=4,1,EXP(-" + S3("K3mult") + "*" + z + "/" + S3("Lh") + "))";
}

std::string KztOfK3LowerCase(const std::string& k3) {
  return "IF(" + S3("IsKztOne") + ",1,(1+" + S3("K1mult") + "*" + S3("K2mult") + "*" + k3 + ")^2)";
}

std::string VelocityPressure(const std::string& kz, const std::string& kzt, const std::string& kd) {
  return "Constant*" + kz + "*" + kzt + "*" + kd + "*WindSpeed^2*Importance*" + S1("U_Pressure");
}

std::string KdBuildings() { return "IF([WindData]Sheet1!B18=1,0.85,1)"; }

std::string KdChimneys() {
  return "IF([WindData]Sheet1!B18=1,CHOOSE([WindData]Sheet1!Table67+1,0.9,0.9,0.95,0.95,0.95,0.95,"
         "0.95),1)";
}

std::string KdUserEntered() {
  return "IF([WindData]Sheet1!B18=1,(IF([WindData]Sheet1!B115=\"\",1,[WindData]Sheet1!B115)),1)";
}

}  // namespace tolvane::report::templates
